// The browser bench's tables: a title, a header and rows of text in aligned columns, and the goal
// column's text.

// The goal's `text` ("< 3 s") and whether the figure `met` it.
export function goal(text, met) {
  return `${text} ${met ? "met" : "MISSED"}`;
}

export function printTable(title, header, rows) {
  const widths = header.map((name, column) => Math.max(name.length, ...rows.map((row) => String(row[column]).length)));
  const line = (cells) => cells.map((cell, column) => String(cell).padEnd(widths[column])).join("  ").trimEnd();
  console.log(title);
  console.log(line(header));
  console.log(line(widths.map((width) => "-".repeat(width))));
  for (const row of rows) console.log(line(row));
  console.log("");
}
