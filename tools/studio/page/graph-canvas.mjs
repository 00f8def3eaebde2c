// The graph drawn as node boxes and the links between them, in an SVG element. A node's box shows its
// name, its kind, a summary of what it does, a dot on its left where links arrive and one dot on its
// right for each output port; a node the check complains of is outlined in red (amber for a warning)
// with the complaint beneath it. Dragging a box moves the node; dragging from an output dot to a box
// links them; clicking selects a node or a link.
import { nodeSummary, problemText } from "./graph-model.mjs";

const Svg = "http://www.w3.org/2000/svg";
const NodeWidth = 210;
const HeaderHeight = 40;
const LineHeight = 16;
const PortSpacing = 20;
const Margin = 80;
const CalloutWidth = 260;
const CalloutLine = 15;

function element(name, attributes = {}, parent = null) {
  const made = document.createElementNS(Svg, name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, String(value));
  parent?.appendChild(made);
  return made;
}

function text(parent, x, y, content, className) {
  const made = element("text", { x, y, class: className }, parent);
  made.textContent = content;
  return made;
}

// Lines of at most `width` characters, at most `count` of them.
function wrap(content, width, count) {
  const lines = [];
  let line = "";
  for (const word of content.split(/\s+/)) {
    if (line && line.length + word.length + 1 > width) {
      lines.push(line);
      line = "";
    }
    line = line ? `${line} ${word}` : word;
  }
  if (line) lines.push(line);
  if (lines.length > count) {
    lines.length = count;
    lines[count - 1] = lines[count - 1].slice(0, width - 1) + "…";
  }
  return lines;
}

function category(kind) {
  if (kind === "AnimationGroupNode") return "clip";
  if (kind === "EventCallbackNode" || kind === "DebugNode") return "callback";
  if (["AutoPlayNode", "DelayNode", "TriggerPlayEvent"].includes(kind)) return "flow";
  return "tween";
}

export class GraphCanvas {
  // `events`: selectNode(index | null), selectLink(link | null), moved(index, [x, y]), linked(from,
  // field, toIndex).
  constructor(svg, events) {
    this.svg = svg;
    this.events = events;
    this.origin = [Margin, Margin];
    this.boxes = [];
    svg.addEventListener("pointerdown", (event) => this.#pointerDown(event));
    svg.addEventListener("pointermove", (event) => this.#pointerMove(event));
    svg.addEventListener("pointerup", (event) => this.#pointerUp(event));
  }

  // Places the graph so that its top left node sits at the margin; kept while the graph is edited.
  frame(model) {
    const xs = model.nodes.map((node) => node.nodePosition?.[0] ?? 0);
    const ys = model.nodes.map((node) => node.nodePosition?.[1] ?? 0);
    this.origin = [Margin - Math.min(0, ...xs), Margin - Math.min(0, ...ys)];
  }

  // Canvas coordinates of a pointer event, in the graph's own units.
  #graphPoint(event) {
    const box = this.svg.getBoundingClientRect();
    return [event.clientX - box.left - this.origin[0], event.clientY - box.top - this.origin[1]];
  }

  // Where a new node goes: the middle of what the canvas shows, moved down clear of the boxes there.
  freePlace() {
    const scroller = this.svg.parentElement;
    const x = scroller.scrollLeft + scroller.clientWidth / 2 - NodeWidth / 2;
    let y = scroller.scrollTop + scroller.clientHeight / 3;
    const overlaps = () => this.boxes.some((box) => x < box.x + NodeWidth + 20 && x + NodeWidth + 20 > box.x &&
      y < box.y + box.height + 20 && y + HeaderHeight + 60 > box.y);
    while (overlaps()) y += 20;
    return [x - this.origin[0], y - this.origin[1]];
  }

  // `problems`: Map from node index to [{level, text}].
  draw(model, { selected = null, selectedLink = null, problems = new Map() } = {}) {
    this.model = model;
    this.lastStyle = { selected, selectedLink, problems };
    this.svg.replaceChildren();
    const links = element("g", { class: "links" }, this.svg);
    const nodes = element("g", { class: "nodes" }, this.svg);
    const callouts = element("g", { class: "callouts" }, this.svg);
    this.linkLayer = links;
    this.boxes = model.nodes.map((node, index) => this.#drawNode(nodes, model, node, index, index === selected, problems.get(index) ?? []));
    for (const link of model.links()) if (link.to >= 0) this.#drawLink(links, link, selectedLink);
    model.nodes.forEach((node, index) => {
      const listed = problems.get(index);
      if (listed?.length) this.#drawCallout(callouts, this.boxes[index], listed);
    });
    const right = Math.max(0, ...this.boxes.map((box) => box.x + NodeWidth + CalloutWidth));
    const bottom = Math.max(0, ...this.boxes.map((box) => box.y + box.height + 200));
    const scroller = this.svg.parentElement;
    this.svg.setAttribute("width", Math.max(right + this.origin[0], scroller.clientWidth));
    this.svg.setAttribute("height", Math.max(bottom + this.origin[1], scroller.clientHeight));
  }

  #drawNode(parent, model, node, index, isSelected, problems) {
    const [x, y] = node.nodePosition ?? [0, 0];
    const outputs = model.outputsOf(node);
    const summary = nodeSummary(node);
    const height = HeaderHeight + Math.max(summary.length * LineHeight + 10, outputs.length * PortSpacing + 8);
    const level = problems.some((problem) => problem.level === "error") ? "has-error" : problems.length ? "has-warning" : "";
    const group = element("g", {
      class: `node ${category(node.kind)} ${isSelected ? "selected" : ""} ${level}`,
      "data-index": index, "data-id": node.id,
      transform: `translate(${x + this.origin[0]},${y + this.origin[1]})`,
    }, parent);
    element("rect", { class: "box", width: NodeWidth, height, rx: 8 }, group);
    element("path", { class: "header", d: `M0 8a8 8 0 0 1 8-8h${NodeWidth - 16}a8 8 0 0 1 8 8v${HeaderHeight - 8}h-${NodeWidth}z` }, group);
    text(group, 12, 17, node.nodeName || "(no name)", "title");
    text(group, 12, 32, model.kindOf(node)?.title ?? node.kind, "kind");
    summary.forEach((line, i) => text(group, 12, HeaderHeight + 16 + i * LineHeight, line, "summary"));
    element("circle", { class: "inlet", cx: 0, cy: HeaderHeight / 2, r: 6 }, group);
    outputs.forEach((port, i) => {
      const cy = HeaderHeight + 14 + i * PortSpacing;
      text(group, NodeWidth - 14, cy + 4, port.portName || port.field, "port-label");
      element("circle", { class: `port${port.main ? " main" : ""}`, cx: NodeWidth, cy, r: 6, "data-field": port.field }, group);
    });
    if (level) text(group, NodeWidth - 12, 17, level === "has-error" ? "✖" : "⚠", "badge");
    return { x: x + this.origin[0], y: y + this.origin[1], height, outputs };
  }

  #portPoint(index, field) {
    const box = this.boxes[index];
    const at = box.outputs.findIndex((port) => port.field === field);
    return [box.x + NodeWidth, box.y + HeaderHeight + 14 + at * PortSpacing];
  }

  #inletPoint(index) {
    const box = this.boxes[index];
    return [box.x, box.y + HeaderHeight / 2];
  }

  // A link leading back to a box on the left loops below the boxes rather than through them.
  static curve([sx, sy], [tx, ty]) {
    if (tx < sx) {
      const below = Math.max(sy, ty) + 110;
      return `M${sx} ${sy}C${sx + 90} ${sy} ${sx + 90} ${below} ${sx} ${below}L${tx} ${below}C${tx - 90} ${below} ${tx - 90} ${ty} ${tx} ${ty}`;
    }
    const bend = Math.max(60, (tx - sx) / 2);
    return `M${sx} ${sy}C${sx + bend} ${sy} ${tx - bend} ${ty} ${tx} ${ty}`;
  }

  #drawLink(parent, link, selectedLink) {
    const d = GraphCanvas.curve(this.#portPoint(link.from, link.field), this.#inletPoint(link.to));
    const isSelected = selectedLink && selectedLink.from === link.from && selectedLink.field === link.field && selectedLink.id === link.id;
    element("path", { class: `link${isSelected ? " selected" : ""}`, d }, parent);
    element("path", { class: "link-hit", d, "data-from": link.from, "data-field": link.field, "data-to": link.id }, parent);
  }

  #drawCallout(parent, box, problems) {
    const nameOf = (id) => this.model.nodes.find((node) => node.id === id)?.nodeName;
    const lines = problems.flatMap((problem) => wrap(problemText(problem.text, nameOf), 40, 4));
    const shown = lines.slice(0, 6);
    const group = element("g", {
      class: `callout ${problems.some((problem) => problem.level === "error") ? "error" : "warning"}`,
      transform: `translate(${box.x},${box.y + box.height + 6})`,
    }, parent);
    element("rect", { width: CalloutWidth, height: shown.length * CalloutLine + 12, rx: 6 }, group);
    shown.forEach((line, i) => text(group, 10, 19 + i * CalloutLine, line, "callout-text"));
  }

  #pointerDown(event) {
    const port = event.target.closest("circle.port");
    const node = event.target.closest("g.node");
    const link = event.target.closest("path.link-hit");
    if (port && node) {
      const from = Number(node.dataset.index);
      const start = this.#portPoint(from, port.dataset.field);
      this.linking = { from, field: port.dataset.field, start, path: element("path", { class: "link drafting", d: "" }, this.linkLayer) };
      this.svg.setPointerCapture(event.pointerId);
      event.preventDefault();
    } else if (node) {
      const index = Number(node.dataset.index);
      const position = this.model.nodes[index].nodePosition ?? [0, 0];
      this.dragging = { index, grab: this.#graphPoint(event), from: [...position], moved: false, element: node };
      this.svg.setPointerCapture(event.pointerId);
      this.events.selectNode(index);
    } else if (link) {
      this.events.selectLink({ from: Number(link.dataset.from), field: link.dataset.field, id: link.dataset.to });
    } else {
      this.events.selectNode(null);
    }
  }

  #pointerMove(event) {
    if (this.linking) {
      const [x, y] = this.#graphPoint(event);
      this.linking.path.setAttribute("d", GraphCanvas.curve(this.linking.start, [x + this.origin[0], y + this.origin[1]]));
    } else if (this.dragging) {
      const [x, y] = this.#graphPoint(event);
      const drag = this.dragging;
      const position = [drag.from[0] + x - drag.grab[0], drag.from[1] + y - drag.grab[1]];
      drag.moved = true;
      this.model.moveNode(drag.index, position);
      this.draw(this.model, this.lastStyle);
    }
  }

  #pointerUp(event) {
    if (this.linking) {
      const { from, field } = this.linking;
      this.linking.path.remove();
      this.linking = null;
      const [x, y] = this.#graphPoint(event);
      const to = this.#nodeAt(x + this.origin[0], y + this.origin[1]);
      if (to >= 0) this.events.linked(from, field, to);
    } else if (this.dragging) {
      const { index, moved } = this.dragging;
      this.dragging = null;
      if (moved) this.events.moved(index);
    }
  }

  // The topmost box at the point: the last drawn.
  #nodeAt(x, y) {
    return this.boxes.findLastIndex((box) => x >= box.x - 8 && x <= box.x + NodeWidth && y >= box.y && y <= box.y + box.height);
  }
}
