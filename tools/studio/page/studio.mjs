// Kinetra Studio's page: lists the graphs, draws the one opened, checks it after every edit with the
// game's own reader and check (compiled to WebAssembly), replays it on its page in the game's preview,
// and saves it through the studio's server.
import { loadChecker } from "./checker.mjs";
import { GraphCanvas } from "./graph-canvas.mjs";
import { GraphModel } from "./graph-model.mjs";
import { FieldEditor } from "./field-editor.mjs";
import { Preview } from "./preview.mjs";

// Typing in a field replays the preview once the typing pauses.
const PreviewDelay = 250;

const $ = (selector) => document.querySelector(selector);
const state = {
  file: null,
  name: null,
  model: null,
  savedText: "",
  checked: { messages: [], text: "" },
  // The file's text when it is not a graph the canvas can draw (not JSON, no list of nodes).
  unreadable: null,
  selected: null,
  selectedLink: null,
  page: null,
  targets: [],
  saving: false,
};

async function api(path, options = {}) {
  const response = await fetch(path, options);
  const body = await response.json().catch(() => ({ error: `${response.status} ${response.statusText}` }));
  if (!response.ok) throw Object.assign(new Error(body.error ?? response.statusText), { body });
  return body;
}

function setStatus(element, text, level = "") {
  element.textContent = text;
  element.className = `status ${level}`;
}

const checker = await loadChecker();
const schema = checker.schema();
const project = await api("/api/project");
// Only suggestions come from it; a damaged names file is the graph check's to report.
const names = (() => {
  try {
    return JSON.parse(project.callbackNames);
  } catch {
    return {};
  }
})();
const pages = Object.keys(project.interfaceGraphs.pages ?? {});

const canvas = new GraphCanvas($("#canvas"), {
  selectNode(index) {
    state.selected = index;
    state.selectedLink = null;
    redraw({ fields: true });
  },
  selectLink(link) {
    state.selected = null;
    state.selectedLink = link;
    redraw({ fields: true });
  },
  moved() {
    edited({ preview: false, fields: true });
  },
  linked(from, field, to) {
    if (state.model.addLink(from, field, state.model.nodes[to].id)) edited({ fields: true });
  },
});

const fieldEditor = new FieldEditor($("#field-editor"), schema, (rebuild) => edited({ fields: rebuild }),
  (from, field, id) => {
    state.model.removeLink(from, field, id);
    edited({ fields: true });
  },
  () => ({
    names,
    targets: state.targets,
    labelOf: (id) => state.model.nodes.find((node) => node.id === id)?.nodeName ?? `missing node ${id}`,
  }));

const preview = new Preview($("#game"), showPreviewStatus);

function graphsPage(name) {
  return pages.find((page) => project.interfaceGraphs.pages[page] === name) ?? null;
}

function problemsByNode() {
  const problems = new Map();
  for (const message of state.checked.messages)
    for (const index of message.nodes) problems.set(index, [...(problems.get(index) ?? []), message]);
  return problems;
}

function errors() {
  return state.checked.messages.filter((message) => message.level === "error");
}

function dirty() {
  if (state.unreadable !== null) return false;
  return (state.checked.text || state.model.text()) !== state.savedText;
}

function redraw({ fields: rebuild = false } = {}) {
  canvas.draw(state.model, { selected: state.selected, selectedLink: state.selectedLink, problems: problemsByNode() });
  if (rebuild) fieldEditor.show(state.model, state.selected);
  $("#delete-node").disabled = state.selected === null;
  $("#delete-link").disabled = state.selectedLink === null;
  $("#add-kind").disabled = state.unreadable !== null;

  const list = $("#problems");
  list.replaceChildren();
  for (const message of state.checked.messages) {
    const item = document.createElement("li");
    item.className = message.level;
    item.textContent = message.text;
    if (message.nodes.length) item.addEventListener("click", () => canvas.events.selectNode(message.nodes[0]));
    list.appendChild(item);
  }
  const count = state.checked.messages.length;
  if (count === 0) setStatus($("#check-status"), "✔ The graph check passes", "ok");
  else setStatus($("#check-status"), `✖ The graph check has ${count} ${count === 1 ? "problem" : "problems"}`, errors().length ? "error" : "warning");

  const changed = dirty();
  $("#title-file").textContent = `${state.file}${changed ? " •" : ""}`;
  $("#save").disabled = !changed || count > 0 || state.saving;
  if (changed && count > 0) setStatus($("#save-status"), "Fix the problems in red before saving", "error");
  else if (changed) setStatus($("#save-status"), "Unsaved changes");
  else if (state.unreadable !== null) setStatus($("#save-status"), "The file is no graph the studio can draw; fix it by hand", "error");
  else if (!$("#save-status").classList.contains("saved")) setStatus($("#save-status"), "No changes");
  for (const button of document.querySelectorAll("#graphs button")) button.classList.toggle("open", button.dataset.file === state.file);
}

let previewTimer;
function edited({ preview: replay = true, fields: rebuild = false } = {}) {
  state.checked = checker.check(state.file, state.unreadable ?? state.model.text(), project.callbackNames);
  if ($("#save-status").classList.contains("saved")) setStatus($("#save-status"), "");
  redraw({ fields: rebuild });
  if (!replay || errors().length > 0) return;
  clearTimeout(previewTimer);
  previewTimer = setTimeout(playPreview, PreviewDelay);
}

function playPreview() {
  if (!state.page) {
    setStatus($("#preview-status"), "Choose a page to play the graph on", "warning");
    return;
  }
  if (errors().length > 0) return;
  const text = dirty() ? state.model.text() : state.savedText;
  setStatus($("#preview-status"), `Playing on ${state.page}…`);
  preview.play(state.page, state.name, text);
}

function showPreviewStatus(status) {
  const { dataset } = $("#preview-status");
  if (status.starting) {
    setStatus($("#preview-status"), "Starting the game…");
    Object.assign(dataset, { run: "0", phase: "" });
    delete dataset.enterSeconds;
    return;
  }
  if (status.error) {
    setStatus($("#preview-status"), status.error, "error");
    return;
  }
  const seconds = (value) => (value === undefined ? "…" : `${value.toFixed(2)} s`);
  const phases = status.phase === "done" ? "played" : `playing "${status.phase}"`;
  const line = `Replay ${status.run} on ${status.page}, ${phases}: Enter ${seconds(status.enterSeconds)} · Exit ${seconds(status.exitSeconds)}`;
  const problems = status.problems?.length ? ` (${status.problems.join("; ")})` : "";
  setStatus($("#preview-status"), line + problems, status.problems?.length ? "warning" : status.phase === "done" ? "ok" : "");
  Object.assign(dataset, { run: String(status.run), phase: status.phase });
  if (status.enterSeconds === undefined) delete dataset.enterSeconds;
  else dataset.enterSeconds = String(status.enterSeconds);
}

async function loadGame() {
  await preview.load(state.page ?? pages[0]);
  state.targets = await preview.targets(state.page ?? pages[0]);
  redraw({ fields: true });
  playPreview();
}

async function openGraph(file) {
  const { text } = await api(`/api/graph?file=${encodeURIComponent(file)}`);
  state.file = file;
  state.name = file.replace(/^.*\//, "").replace(/\.json$/, "");
  state.savedText = text;
  let document = null;
  try {
    document = JSON.parse(text);
  } catch {
    // The check below says what is wrong with it.
  }
  const drawable = Array.isArray(document?.nodes) && document.nodes.every((node) => node !== null && typeof node === "object");
  state.unreadable = drawable ? null : text;
  state.model = new GraphModel(schema, drawable ? document : { nodes: [] });
  state.selected = null;
  state.selectedLink = null;
  state.page = graphsPage(state.name);
  $("#page").value = state.page ?? "";
  history.replaceState(null, "", `#${state.name}`);
  canvas.frame(state.model);
  setStatus($("#save-status"), "");
  edited({ preview: false, fields: true });
  if (state.page) {
    state.targets = await preview.targets(state.page);
    fieldEditor.show(state.model, state.selected);
  }
  playPreview();
}

async function save() {
  if ($("#save").disabled) return;
  state.saving = true;
  setStatus($("#save-status"), "Saving…");
  let outcome;
  try {
    const saved = await api("/api/save", {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ file: state.file, text: state.model.text() }),
    });
    state.savedText = saved.text;
    state.model = new GraphModel(schema, JSON.parse(saved.text));
    outcome = [`Saved ${saved.file}`, "ok saved"];
  } catch (error) {
    outcome = [`Not saved: ${error.message}`, "error"];
  }
  state.saving = false;
  edited({ preview: false });
  setStatus($("#save-status"), ...outcome);
}

function deleteSelection() {
  if (state.selected !== null) {
    state.model.deleteNode(state.selected);
    state.selected = null;
  } else if (state.selectedLink) {
    const { from, field, id } = state.selectedLink;
    state.model.removeLink(from, field, id);
    state.selectedLink = null;
  } else {
    return;
  }
  edited({ fields: true });
}

for (const graph of project.graphs) {
  const item = document.createElement("li");
  const button = document.createElement("button");
  button.type = "button";
  button.dataset.file = graph.file;
  button.textContent = graph.name;
  const page = graphsPage(graph.name);
  const where = document.createElement("small");
  where.textContent = page ? `page ${page}` : "no page";
  button.appendChild(where);
  button.addEventListener("click", () => {
    if (dirty() && !confirm(`${state.file} has unsaved changes. Open ${graph.file} and drop them?`)) return;
    openGraph(graph.file);
  });
  item.appendChild(button);
  $("#graphs").appendChild(item);
}
for (const page of ["", ...pages]) {
  const option = document.createElement("option");
  option.value = page;
  option.textContent = page || "(choose a page)";
  $("#page").appendChild(option);
}
for (const kind of schema.kinds) {
  const option = document.createElement("option");
  option.value = kind.kind;
  option.textContent = kind.title;
  $("#add-kind").appendChild(option);
}
$("#add-kind").addEventListener("change", () => {
  const kind = $("#add-kind").value;
  $("#add-kind").value = "";
  if (!kind) return;
  state.selected = state.model.addNode(kind, canvas.freePlace());
  state.selectedLink = null;
  edited({ fields: true });
});
$("#page").addEventListener("change", async () => {
  state.page = $("#page").value || null;
  state.targets = state.page ? await preview.targets(state.page) : [];
  fieldEditor.show(state.model, state.selected);
  playPreview();
});
$("#save").addEventListener("click", save);
$("#delete-node").addEventListener("click", deleteSelection);
$("#delete-link").addEventListener("click", deleteSelection);
$("#replay").addEventListener("click", playPreview);
$("#reload-game").addEventListener("click", loadGame);
document.addEventListener("keydown", (event) => {
  if ((event.ctrlKey || event.metaKey) && event.key === "s") {
    event.preventDefault();
    save();
    return;
  }
  const typing = ["INPUT", "TEXTAREA", "SELECT"].includes(document.activeElement?.tagName);
  if (!typing && (event.key === "Delete" || event.key === "Backspace")) deleteSelection();
});
window.addEventListener("beforeunload", (event) => {
  if (state.model && dirty()) event.preventDefault();
});

const wanted = project.graphs.find((graph) => graph.name === decodeURIComponent(location.hash.slice(1))) ?? project.graphs[0];
loadGame();
if (wanted) await openGraph(wanted.file);
document.body.dataset.ready = "true";
