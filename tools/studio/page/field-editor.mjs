// The selected node's fields, each with the input its type needs (the node kinds' schema says which):
// numbers for durations and counts, the engine's eases by name, a colour picker and an alpha for
// colours, the page's objects by path for targets, the callback actions with the names the game
// answers. Every change is written to the node at once and reported through `changed(rebuild)`, with
// `rebuild` set when the node now needs other inputs (another action, one action more or less).

function make(tag, attributes = {}, parent = null) {
  const made = document.createElement(tag);
  for (const [key, value] of Object.entries(attributes)) {
    if (key === "text") made.textContent = value;
    else made.setAttribute(key, String(value));
  }
  parent?.appendChild(made);
  return made;
}

// A number the input holds, or null while it holds none (an empty box, a lone "-").
function numberIn(input) {
  const value = input.valueAsNumber;
  return Number.isFinite(value) ? value : null;
}

function hex(channel) {
  return Math.round(Math.min(1, Math.max(0, channel)) * 255).toString(16).padStart(2, "0");
}

function colorHex([r, g, b]) {
  return `#${hex(r)}${hex(g)}${hex(b)}`;
}

function hexColor(text, alpha) {
  const channel = (at) => Math.round((parseInt(text.slice(at, at + 2), 16) / 255) * 1000) / 1000;
  return [channel(1), channel(3), channel(5), alpha];
}

const Units = { duration: "s", delay: "s", elasticity: "0–1" };

export class FieldEditor {
  // `context()` gives {names: GraphCallbackNames, targets: [{path, components}], labelOf(id)}.
  constructor(root, schema, changed, removeLink, context) {
    this.root = root;
    this.schema = schema;
    this.changed = changed;
    this.removeLink = removeLink;
    this.context = context;
  }

  show(model, index) {
    this.root.replaceChildren();
    if (index === null || !model.nodes[index]) {
      make("p", { class: "hint", text: "Select a node to edit its fields. Drag from a node's right-hand dot onto another node to link them." }, this.root);
      return;
    }
    const node = model.nodes[index];
    make("h2", { text: node.nodeName || "(no name)" }, this.root);
    make("p", { class: "kind-line", text: `${model.kindOf(node)?.title ?? node.kind} · ${node.kind}` }, this.root);
    let section = null;
    let container = this.root;
    for (const field of model.fieldsOf(node)) {
      if ((field.section ?? null) !== section) {
        section = field.section ?? null;
        container = make("fieldset", {}, this.root);
        if (section) make("legend", { text: section }, container);
      }
      this.#field(container, model, node, field);
    }
  }

  #row(parent, field, label = field.field) {
    const row = make("div", { class: `field ${field.type}`, "data-field": field.field }, parent);
    make("label", { text: label, title: label }, row);
    return make("div", { class: "inputs" }, row);
  }

  #field(parent, model, node, field) {
    const name = field.field;
    const value = node[name];
    if (name === "id") {
      make("code", { text: value }, this.#row(parent, field));
      return;
    }
    switch (field.type) {
      case "text": return this.#text(this.#row(parent, field), value, (text) => { node[name] = text; });
      case "texts": {
        const area = make("textarea", { rows: 3 }, this.#row(parent, field));
        area.value = value.join("\n");
        area.addEventListener("input", () => this.#commit(() => { node[name] = area.value.split("\n").filter((line) => line !== ""); }));
        return;
      }
      case "bool": {
        const box = make("input", { type: "checkbox" }, this.#row(parent, field));
        box.checked = value;
        box.addEventListener("change", () => this.#commit(() => { node[name] = box.checked; }));
        return;
      }
      case "int": return this.#number(this.#row(parent, field), value, 1, (number) => { node[name] = Math.round(number); });
      case "number": {
        const inputs = this.#row(parent, field);
        this.#number(inputs, value, 0.05, (number) => { node[name] = number; });
        if (Units[name]) make("span", { class: "unit", text: Units[name] }, inputs);
        return;
      }
      case "vector": {
        const inputs = this.#row(parent, field);
        value.forEach((component, i) => this.#number(inputs, component, name === "nodePosition" ? 10 : 0.05, (number) => { node[name][i] = number; }, "xyzw"[i]));
        return;
      }
      case "color": {
        const inputs = this.#row(parent, field);
        const picker = make("input", { type: "color", value: colorHex(value) }, inputs);
        const alpha = make("input", { type: "number", min: 0, max: 1, step: 0.05, title: "alpha", class: "alpha" }, inputs);
        alpha.value = String(value[3]);
        const update = () => this.#commit(() => { node[name] = hexColor(picker.value, numberIn(alpha) ?? value[3]); });
        picker.addEventListener("input", update);
        alpha.addEventListener("input", () => { if (numberIn(alpha) !== null) update(); });
        make("span", { class: "unit", text: "alpha" }, inputs);
        return;
      }
      case "ease": return this.#select(this.#row(parent, field), this.schema.eases, value, (chosen) => { node[name] = chosen; });
      case "choice": return this.#select(this.#row(parent, field), field.names, value, (chosen) => { node[name] = chosen; });
      case "target": {
        const inputs = this.#row(parent, field);
        const paths = this.context().targets.filter((target) => target.components.includes(field.component)).map((target) => target.path);
        this.#text(inputs, value.path, (path) => { node[name].path = path; }, paths, "(the page)");
        make("span", { class: "tag", text: field.component, title: "the component this node animates" }, inputs);
        return;
      }
      case "port": return this.#port(parent, model, node, field);
      case "actions": return this.#actions(parent, node, field);
      default: make("code", { text: JSON.stringify(value) }, this.#row(parent, field));
    }
  }

  // `rebuild` when the change alters which inputs the node needs.
  #commit(apply, rebuild = false) {
    apply();
    this.changed(rebuild);
  }

  #text(parent, value, apply, suggestions = [], placeholder = "") {
    const input = make("input", { type: "text", placeholder }, parent);
    input.value = value;
    if (suggestions.length) {
      const list = make("datalist", { id: `list-${crypto.randomUUID()}` }, parent);
      for (const suggestion of suggestions) make("option", { value: suggestion }, list);
      input.setAttribute("list", list.id);
    }
    input.addEventListener("input", () => this.#commit(() => apply(input.value)));
    return input;
  }

  #number(parent, value, step, apply, title = "") {
    const input = make("input", { type: "number", step, title }, parent);
    input.value = String(value);
    input.addEventListener("input", () => {
      const number = numberIn(input);
      input.classList.toggle("invalid", number === null);
      if (number !== null) this.#commit(() => apply(number));
    });
    return input;
  }

  #select(parent, names, value, apply, rebuild = false) {
    const select = make("select", {}, parent);
    for (const name of names) make("option", { value: name, text: name }, select);
    select.value = value;
    select.addEventListener("change", () => this.#commit(() => apply(select.value), rebuild));
    return select;
  }

  #port(parent, model, node, field) {
    const port = node[field.field];
    const inputs = this.#row(parent, field);
    make("span", { class: "tag", text: port.portName === "" ? "in" : port.portName }, inputs);
    if (field.direction === "input") {
      make("span", { class: "muted", text: "links arrive here" }, inputs);
      return;
    }
    if (port.connectedData.length === 0) make("span", { class: "muted", text: "no links" }, inputs);
    for (const id of port.connectedData) {
      const chip = make("span", { class: "chip" }, inputs);
      make("span", { text: `→ ${this.context().labelOf(id)}` }, chip);
      const remove = make("button", { type: "button", title: "Delete this link", text: "×" }, chip);
      remove.addEventListener("click", () => this.removeLink(model.nodes.indexOf(node), field.field, id));
    }
  }

  #actions(parent, node, field) {
    const actions = node[field.field];
    const box = make("div", { class: "actions", "data-field": field.field }, parent);
    make("label", { text: field.field }, box);
    const { names } = this.context();
    actions.forEach((action, i) => {
      const row = make("div", { class: "action" }, box);
      this.#select(row, this.schema.actions.map((known) => known.action), action.action, (chosen) => {
        const replaced = { action: chosen };
        for (const argument of this.schema.actions.find((known) => known.action === chosen).fields) replaced[argument] = action[argument] ?? "";
        if (chosen === "PlayHaptic" && !this.schema.hapticPresets.includes(replaced.preset)) replaced.preset = this.schema.hapticPresets[0];
        actions[i] = replaced;
      }, true);
      for (const argument of this.schema.actions.find((known) => known.action === action.action)?.fields ?? []) {
        if (argument === "preset") {
          this.#select(row, this.schema.hapticPresets, action.preset, (chosen) => { action.preset = chosen; });
          continue;
        }
        const suggestions = argument === "sound" ? names.sounds ?? []
          : argument === "menu" ? names.menus ?? []
            : argument === "path" ? Object.keys(names.objects ?? {})
              : argument === "message" ? names.objects?.[action.path] ?? [] : [];
        this.#text(row, action[argument] ?? "", (text) => { action[argument] = text; }, suggestions ?? [], argument);
      }
      const remove = make("button", { type: "button", class: "remove", title: "Remove this action", text: "×" }, row);
      remove.addEventListener("click", () => this.#commit(() => actions.splice(i, 1), true));
    });
    const add = make("button", { type: "button", class: "add", text: "+ action" }, box);
    add.addEventListener("click", () => this.#commit(() => actions.push({ action: "Log", text: "" }), true));
  }
}
