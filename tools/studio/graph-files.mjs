// The graph files the studio may read and write: the regular files directly under the assets folder's
// graphs/ folder, named NAME.json. Callers name a file as the studio's page does, from the assets
// folder's parent: "assets/graphs/MenuFade.json". Anything else (another folder of the assets, a path
// with "..", an absolute path, another extension, a symbolic link, a folder) is refused with an error
// that says why, before anything is read or written. A save replaces the file in one step: the text goes
// to a new temporary file beside it, which is flushed to disk and then renamed over the old one, so a
// crash or a full disk leaves the old file whole.
import { randomBytes } from "node:crypto";
import { lstat, open, readdir, readFile, realpath, rename, rm } from "node:fs/promises";
import { join } from "node:path";

export const GraphsPrefix = "assets/graphs/";

export class GraphFileError extends Error {}

// The graph's name ("MenuFade") for a file the studio may use, or a GraphFileError.
export function graphName(file) {
  if (typeof file !== "string" || file === "") throw new GraphFileError("no file is named");
  if (file.includes("\0")) throw new GraphFileError(`"${file}" holds a NUL character`);
  if (file.startsWith("/") || file.startsWith("\\") || /^[A-Za-z]:/.test(file))
    throw new GraphFileError(`"${file}" is an absolute path; name graph files as ${GraphsPrefix}NAME.json`);
  if (file.split(/[\\/]/).includes(".."))
    throw new GraphFileError(`"${file}" climbs out of its folder with ".."`);
  if (!file.startsWith(GraphsPrefix))
    throw new GraphFileError(`"${file}" is not under ${GraphsPrefix}; only graph files can be saved`);
  const name = file.slice(GraphsPrefix.length);
  if (/[\\/]/.test(name)) throw new GraphFileError(`"${file}" is not directly under ${GraphsPrefix}`);
  if (!name.endsWith(".json")) throw new GraphFileError(`"${file}" is not a .json file`);
  const stem = name.slice(0, -".json".length);
  if (!/^[A-Za-z0-9][A-Za-z0-9 _-]*$/.test(stem))
    throw new GraphFileError(`"${file}": a graph's name is letters, digits, spaces, "_" and "-"`);
  return stem;
}

export class GraphFolder {
  // `assets` is the assets folder the game reads (the checkout's, or a copy).
  constructor(assets) {
    this.assets = assets;
    this.folder = join(assets, "graphs");
  }

  // The graphs' files, by name, as the studio's page names them.
  async list() {
    const entries = await readdir(this.folder, { withFileTypes: true });
    return entries
      .filter((entry) => entry.isFile() && entry.name.endsWith(".json"))
      .map((entry) => entry.name.slice(0, -".json".length))
      .filter((name) => { try { graphName(GraphsPrefix + name + ".json"); return true; } catch { return false; } })
      .sort()
      .map((name) => ({ name, file: `${GraphsPrefix}${name}.json` }));
  }

  async read(file) {
    return readFile(await this.#existingFile(file), "utf8");
  }

  // Replaces the graph file with `text`; the file must already be one of the graphs.
  async write(file, text) {
    const path = await this.#existingFile(file);
    const temporary = join(this.folder, `.${graphName(file)}.${randomBytes(6).toString("hex")}.tmp`);
    // "wx" makes a new file or fails: never one that someone placed there, nor through a link.
    const handle = await open(temporary, "wx", 0o644);
    try {
      await handle.writeFile(text, "utf8");
      await handle.sync();
    } catch (error) {
      await handle.close();
      await rm(temporary, { force: true });
      throw error;
    }
    await handle.close();
    try {
      await this.#existingFile(file);
      await rename(temporary, path);
    } catch (error) {
      await rm(temporary, { force: true });
      throw error;
    }
    return path;
  }

  // The real path of the graph file, refused unless it is a regular file (not a link) directly in the
  // real graphs folder.
  async #existingFile(file) {
    const name = graphName(file);
    const path = join(this.folder, `${name}.json`);
    let stats;
    try {
      stats = await lstat(path);
    } catch {
      throw new GraphFileError(`"${file}" is not one of the graphs (no such file)`);
    }
    if (stats.isSymbolicLink()) throw new GraphFileError(`"${file}" is a symbolic link; the studio writes only real graph files`);
    if (!stats.isFile()) throw new GraphFileError(`"${file}" is not a regular file`);
    const folder = await realpath(this.folder);
    if ((await realpath(path)) !== join(folder, `${name}.json`))
      throw new GraphFileError(`"${file}" is not inside the graphs folder`);
    return path;
  }
}
