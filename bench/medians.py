"""The ratio lines of several ZelvoBench runs as one (bench/run --repeat N).

Reads the files each run wrote with --ratios=FILE (one JSON object a ratio line) and prints
each line in ZelvoBench's own form, every number the median of the runs that measured it,
then the smallest and largest ratio in brackets; a goal is judged on the median ratio."""

import json
import statistics
import sys


def read(paths):
    """Ratio lines by (label, reference) in the order of the first run, each with its records."""
    lines = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for number, text in enumerate(f, start=1):
                try:
                    record = json.loads(text)
                    key = (record["label"], record["ref_label"])
                except (ValueError, KeyError, TypeError) as error:
                    raise SystemExit(f"{path}:{number}: not a ratio line of ZelvoBench: {error}")
                lines.setdefault(key, []).append(record)
    return lines


def median_line(label, ref_label, records, runs):
    measured = [r for r in records if r.get("measured") and r.get("ratio") is not None]
    if not measured:
        return f"{label}: not measured"
    first = measured[0]
    fmt = first["format"]
    ratios = [r["ratio"] for r in measured]
    ratio = statistics.median(ratios)
    ours = statistics.median(r["ours"] for r in measured)
    ref = statistics.median(r["ref"] for r in measured)
    text = f"{label}: {fmt % ours} vs {ref_label} {fmt % ref} = {ratio:.2f}x"
    goal = first.get("goal")
    if goal is not None:
        text += f" (goal <= {goal:.2f}x)"
    elif first.get("information"):
        text += " (information)"
    text += f" [{min(ratios):.2f}x–{max(ratios):.2f}x]"
    if len(measured) < runs:
        text += f" (measured in {len(measured)} of {runs} runs)"
    if goal is not None and not ratio <= goal:
        text += "  ** MISSES **"
    return text


def main(paths):
    if not paths:
        raise SystemExit("usage: medians.py RATIOS_FILE...")
    for (label, ref_label), records in read(paths).items():
        print(median_line(label, ref_label, records, len(paths)))


if __name__ == "__main__":
    main(sys.argv[1:])
