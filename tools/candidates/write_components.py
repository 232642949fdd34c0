"""Writes components.tsv: the nine group shapes (characteristic 0) and the 81 components."""
import pathlib
from components import GROUPS, COMPONENTS


def WriteComponentsTsv(path):
    lines = []
    for g in range(1, 10):
        shape, description = GROUPS[g]
        lines.append(f"{g}\t0\t{shape}\t{description}")
        for (cg, c, form, english, *_rest) in COMPONENTS:
            if cg == g:
                lines.append(f"{g}\t{c}\t{form}\t{english}")
    pathlib.Path(path).write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    WriteComponentsTsv(pathlib.Path(__file__).with_name("components.tsv"))
