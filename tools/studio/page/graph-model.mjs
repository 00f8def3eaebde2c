// The graph being edited, as the parsed JSON of its file, and the edits the studio makes to it. Every
// node keeps its fields in the order the file has them; new nodes come from the node kinds' schema
// (NodeKindSchema, from the graph check), so their fields are the ones the game's reader expects.
// Links are the IDs an output port's "connectedData" holds: a link leads to a node, not to a port.

export class GraphModel {
  constructor(schema, document) {
    this.schema = schema;
    this.document = document;
    this.kinds = new Map(schema.kinds.map((kind) => [kind.kind, kind]));
  }

  get nodes() {
    return this.document.nodes;
  }

  kindOf(node) {
    return this.kinds.get(node.kind);
  }

  // The node's fields as the schema describes them; none for a kind the schema does not know.
  fieldsOf(node) {
    return this.kindOf(node)?.fields ?? [];
  }

  // The node's ports: [{field, portName, direction, main, capacity, links}].
  portsOf(node) {
    return this.fieldsOf(node)
      .filter((field) => field.type === "port" && node[field.field])
      .map((field) => ({ ...field, links: node[field.field].connectedData ?? [] }));
  }

  outputsOf(node) {
    return this.portsOf(node).filter((port) => port.direction === "output");
  }

  indexOf(id) {
    return this.nodes.findIndex((node) => node.id === id);
  }

  // Every link: {from, field, to, id}; `to` is -1 for an ID no node has.
  links() {
    const links = [];
    this.nodes.forEach((node, from) => {
      for (const port of this.outputsOf(node))
        for (const id of port.links) links.push({ from, field: port.field, to: this.indexOf(id), id });
    });
    return links;
  }

  // A new node of the kind at `position`, with fresh IDs for itself and its ports. Returns its index.
  addNode(kind, position) {
    const node = structuredClone(this.kinds.get(kind).node);
    node.id = crypto.randomUUID();
    for (const field of this.fieldsOf(node)) {
      if (field.type === "port") node[field.field].id = crypto.randomUUID();
    }
    node.nodePosition = [Math.round(position[0]), Math.round(position[1])];
    this.nodes.push(node);
    return this.nodes.length - 1;
  }

  // Removes the node and every link that led to it.
  deleteNode(index) {
    const [removed] = this.nodes.splice(index, 1);
    for (const node of this.nodes)
      for (const port of this.outputsOf(node)) {
        const data = node[port.field].connectedData;
        node[port.field].connectedData = data.filter((id) => id !== removed.id);
      }
    if (this.document.currentSelectedID === removed.id) this.document.currentSelectedID = "";
  }

  // False when the port already leads to that node.
  addLink(from, field, toId) {
    const data = this.nodes[from][field].connectedData;
    if (data.includes(toId)) return false;
    data.push(toId);
    return true;
  }

  removeLink(from, field, toId) {
    const port = this.nodes[from][field];
    port.connectedData = port.connectedData.filter((id) => id !== toId);
  }

  moveNode(index, position) {
    this.nodes[index].nodePosition = [Math.round(position[0]), Math.round(position[1])];
  }

  // The graph's text for the check and the preview; saving formats it as graph files are kept.
  text() {
    return JSON.stringify(this.document, null, 2) + "\n";
  }
}

// A few words about what a node does, for its box: its event, its timing, its target.
export function nodeSummary(node) {
  const lines = [];
  if (node.kind === "AnimationGroupNode") lines.push(`on "${node.eventName}"`);
  if (node.kind === "TriggerPlayEvent") lines.push(`plays "${node.eventName}"`);
  if (typeof node.duration === "number") {
    const delay = node.delay ? ` after ${node.delay} s` : "";
    lines.push(`${node.duration} s${delay}${node.ease ? " · " + node.ease : ""}`);
  }
  if (node.target) lines.push(`${node.target.component} of ${node.target.path === "" ? "the page" : node.target.path}`);
  if (Array.isArray(node.onEnterEvent)) lines.push(node.onEnterEvent.map((action) => action.action).join(", ") || "no actions");
  if (node.kind === "DebugNode") lines.push(`logs "${node.value}"`);
  return lines;
}

// A check's line for a node's box: without the file and the node it opens with, which the box shows,
// and with the other nodes it names by their names (`nameOf(id)`) rather than their IDs.
export function problemText(line, nameOf = () => undefined) {
  const match = /^.*?: node "[^"]*" \([^)]*\): (.*)$/s.exec(line) ?? /^.*?: nodes\[\d+\]: (.*)$/s.exec(line);
  const rest = match ? match[1] : line;
  return rest.replace(/node "([^"]*)" \(([^)]*)\)/g, (_, id, title) => `"${nameOf(id) || title}"`);
}
