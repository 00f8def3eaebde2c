// The graph check, compiled to WebAssembly from the reader and check of kinetra_graph (the web build's
// studio/kinetra_studio_check.js), loaded into node for the studio's server; the page loads the same
// file. check() answers as kinetra_studio_check does (animgraph/tools/StudioCheck.cpp).
import { createRequire } from "node:module";

export async function loadChecker(script) {
  const factory = createRequire(import.meta.url)(script);
  const module = await factory();
  return {
    check(file, text, names) {
      return JSON.parse(module.ccall("kinetra_studio_check", "string", ["string", "string", "string"], [file, text, names]));
    },
  };
}
