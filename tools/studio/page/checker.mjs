// The graph check in the page: the web build's kinetra_studio_check.js, the reader and check of
// kinetra_graph compiled to WebAssembly, which the server runs too before it saves.

function addScript(url) {
  return new Promise((loaded, failed) => {
    const script = document.createElement("script");
    script.src = url;
    script.onload = loaded;
    script.onerror = () => failed(new Error(`${url} did not load; build it with scripts/studio.sh`));
    document.head.appendChild(script);
  });
}

export async function loadChecker(url = "/check/kinetra_studio_check.js") {
  await addScript(url);
  const module = await window.KinetraStudioCheck();
  return {
    // {messages: [{level, text, nodes}], text}: see animgraph/tools/StudioCheck.cpp.
    check(file, text, names) {
      return JSON.parse(module.ccall("kinetra_studio_check", "string", ["string", "string", "string"], [file, text, names]));
    },
    schema() {
      return JSON.parse(module.ccall("kinetra_studio_schema", "string", [], []));
    },
  };
}
