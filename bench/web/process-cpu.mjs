// CPU time of this process's descendants (the browser it launched: its pages' renderers, the GPU
// process where swiftshader draws, the network service), read from /proc on Linux.
import { readdirSync, readFileSync } from "node:fs";

// Linux reports CPU time in clock ticks of 1/100 s (USER_HZ) on the platforms Chromium runs on.
const TicksPerSecond = 100;

function processes() {
  const found = [];
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "utf8");
      // The command's name, in parentheses, may hold spaces; the fields after it are plain.
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const gpu = readFileSync(`/proc/${name}/cmdline`, "utf8").includes("--type=gpu-process");
      found.push({ pid: Number(name), parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]), gpu });
    } catch {
      // A process that ended while the list was read.
    }
  }
  return found;
}

// Seconds of CPU, user and system, that the living descendants of this process have spent, in all
// and in Chromium's GPU process.
export function descendantsCpuSeconds() {
  const all = processes();
  const children = new Map();
  for (const process of all) children.set(process.parent, [...(children.get(process.parent) ?? []), process]);
  const spent = { all: 0, gpu: 0 };
  const pending = [...(children.get(process.pid) ?? [])];
  while (pending.length > 0) {
    const next = pending.pop();
    spent.all += next.ticks / TicksPerSecond;
    if (next.gpu) spent.gpu += next.ticks / TicksPerSecond;
    pending.push(...(children.get(next.pid) ?? []));
  }
  return spent;
}
