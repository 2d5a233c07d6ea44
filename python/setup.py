"""Builds the compiled module korveld._korveld from the suite's own C++ sources.

The sources are those the R package compiles, listed once in
analysis/package_sources.txt of the repository this folder belongs to; they
get the flags of korveld's own build (-O3, -ffp-contract=off), so that a
run gives the programs' results bit for bit. The version is the project's.
"""

import os
import re
from pathlib import Path

from pybind11.setup_helpers import ParallelCompile, Pybind11Extension
from setuptools import setup

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent


def relative(path: Path) -> str:
    """A path as setuptools takes a source: relative to this folder."""
    return os.path.relpath(path, HERE)


def listed(name: str) -> list[str]:
    lines = (ROOT / "analysis" / name).read_text().splitlines()
    return [line.strip() for line in lines if line.strip() and not line.startswith("#")]


def project_version() -> str:
    match = re.search(r"project\([^)]*VERSION ([0-9.]+)", (ROOT / "CMakeLists.txt").read_text())
    if match is None:
        raise SystemExit("setup.py: no VERSION in the project() of CMakeLists.txt")
    return match.group(1)


header_folders = [ROOT / folder for folder in listed("package_header_folders.txt")]
headers = sorted(str(h) for folder in header_folders for h in folder.rglob("*.h"))

# Every core unless KORVELD_BUILD_JOBS says otherwise.
ParallelCompile("KORVELD_BUILD_JOBS", default=0).install()

module = Pybind11Extension(
    "korveld._korveld",
    sources=["src/korveld_module.cpp"]
    + [relative(ROOT / source) for source in listed("package_sources.txt")],
    include_dirs=[str(folder) for folder in header_folders],
    depends=headers,
    cxx_std=20,
    # After Python's own flags: korveld's -O3 for the relocation loops, no
    # fused multiply-add, which would round once less than the programs,
    # and signed arithmetic as the programs' compiler takes it rather than
    # Python's -fwrapv, which keeps loops from being optimised as theirs.
    extra_compile_args=["-O3", "-ffp-contract=off", "-fno-wrapv", "-pthread"],
    extra_link_args=["-pthread"],
)

setup(version=project_version(), ext_modules=[module], zip_safe=False)
