// The studio's server answers only its own page on this machine. It listens on 127.0.0.1 alone, and,
// since any web page the designer visits can still send requests there, it also refuses:
//   - a request whose Host is not this server's own address (a DNS-rebinding page names its own host);
//   - a write whose Origin is not this server's page, or that does not carry the studio's JSON body
//     (a form on another site can post only plain text, URL-encoded or multipart bodies, and any other
//     type from another origin needs a preflight this server never grants).

// The host names this server answers to, with `port`.
function ownHosts(port) {
  return new Set([`127.0.0.1:${port}`, `localhost:${port}`]);
}

// Why the request is refused, or "" when it may be answered. `writes` marks requests that change files.
export function refusal(request, port, writes) {
  const hosts = ownHosts(port);
  if (!hosts.has(request.headers.host ?? "")) return `the studio answers only http://127.0.0.1:${port}/, not host "${request.headers.host ?? ""}"`;
  const origin = request.headers.origin;
  if (origin !== undefined && !(origin.startsWith("http://") && hosts.has(origin.slice("http://".length))))
    return `requests from ${origin} are not the studio's own`;
  if (!writes) return "";
  if (origin === undefined) return "a save must come from the studio's page (it names no Origin)";
  const type = (request.headers["content-type"] ?? "").split(";")[0].trim().toLowerCase();
  if (type !== "application/json") return `a save sends application/json, not "${type}"`;
  return "";
}
