"""Finds the generators under art/ and writes what they yield into resources/."""

import argparse
import importlib
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from functools import cache
from pathlib import Path

from toolkit import contact, render, sheet
from toolkit.assets import Picture

ART = Path(__file__).resolve().parent.parent
RESOURCES = ART.parent / "resources"
WORKERS = 4

rasterise = cache(render.rasterise)


def module_paths():
    """Every module in the folders of art/, as "folder/module"."""
    paths = (file.relative_to(ART).with_suffix("") for file in sorted(ART.glob("*/**/*.py")))
    return [path.as_posix() for path in paths if path.parts[0] != "toolkit" and path.name != "__init__"]


def belongs(module_path, group):
    return f"{module_path}/".startswith(group.removesuffix(".py").rstrip("/") + "/")


@cache
def generated(module_path, kind):
    """What the module's `frames` or `files` function yields, if it has one."""
    module = importlib.import_module(module_path.replace("/", "."))
    function = getattr(module, kind, None)
    return list(function()) if function else []


def rasterise_all(drawings):
    with ThreadPoolExecutor(WORKERS) as pool:
        return dict(zip(drawings, pool.map(rasterise, drawings.values())))


def write(path, content):
    file = RESOURCES / path
    content = content.encode() if isinstance(content, str) else content
    if not file.exists() or file.read_bytes() != content:
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(content)
        print(f"{path}: {len(content) // 1024} KB")


def content_of(file):
    if not isinstance(file, Picture):
        return file.content
    if file.path.endswith(".png"):
        return render.encode_png(rasterise(file.svg), file.indexed)
    return render.encode_jpeg(rasterise(file.svg), file.jpeg_quality)


def write_files(modules):
    files = [file for module in modules for file in generated(module, "files")]
    with ThreadPoolExecutor(WORKERS) as pool:
        for file, content in zip(files, pool.map(content_of, files)):
            write(file.path, content)


def write_sheets(modules):
    """Rebuilds each sheet that `modules` draw for, with the frames of all other modules too."""
    for name in sorted({frame.sheet for module in modules for frame in generated(module, "frames")}):
        frames = [f for module in module_paths() for f in generated(module, "frames") if f.sheet == name]
        repeated = [frame for frame, count in Counter(f.name for f in frames).items() if count > 1]
        if repeated:
            raise ValueError(f"{name} has more than one frame called {', '.join(repeated)}")
        images = rasterise_all({frame.name: frame.svg for frame in frames})
        texture, description = sheet.pack(frames, images, f"{Path(name).name}.png")
        write(f"{name}.png", render.encode_png(texture))
        write(f"{name}.plist", description)


def write_contact_sheets(modules, folder):
    for module in modules:
        drawings = {frame.name: frame.svg for frame in generated(module, "frames")}
        drawings |= {file.path: file.svg for file in generated(module, "files") if isinstance(file, Picture)}
        if drawings:
            contact.write(rasterise_all(drawings), folder, module.replace("/", "-"))


def main():
    parser = argparse.ArgumentParser(prog="art/build", description=__doc__)
    parser.add_argument("groups", nargs="*", metavar="group", help="a folder or module of art/ (default: all)")
    parser.add_argument("--contact", type=Path, metavar="DIR", help="write contact sheets there instead")
    arguments = parser.parse_args()

    modules = module_paths()
    for group in arguments.groups:
        if not any(belongs(module, group) for module in modules):
            parser.error(f"art/ has no folder or module {group}")
    if arguments.groups:
        modules = [module for module in modules if any(belongs(module, group) for group in arguments.groups)]

    if arguments.contact:
        write_contact_sheets(modules, arguments.contact)
    else:
        write_files(modules)
        write_sheets(modules)


if __name__ == "__main__":
    main()
