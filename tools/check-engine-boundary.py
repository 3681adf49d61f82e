#!/usr/bin/env python3
"""The engine knows nothing of the game: no file under src/engine/ includes a header from
outside src/engine/ by a quoted path, nor names the game's namespace. Exits 1 and names each
place that crosses the line."""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ENGINE = os.path.join(ROOT, "src", "engine")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
GAME_NAMESPACE = re.compile(r"\bnamespace\s+game\b|\bgame::")


def main():
    crossings = []
    files = 0
    for dirpath, _, names in os.walk(ENGINE):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            files += 1
            path = os.path.join(dirpath, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            where = os.path.relpath(path, ROOT)
            for m in INCLUDE.finditer(text):
                if not m.group(1).startswith("engine/"):
                    line = text.count("\n", 0, m.start()) + 1
                    crossings.append(f"{where}:{line}: includes \"{m.group(1)}\"")
            for m in GAME_NAMESPACE.finditer(text):
                line = text.count("\n", 0, m.start()) + 1
                crossings.append(f"{where}:{line}: names the game's namespace")
    for c in crossings:
        print(c + " (the engine knows nothing of the game)")
    print(f"check-engine-boundary: {files} files of src/engine/ checked")
    return 1 if crossings or files == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
