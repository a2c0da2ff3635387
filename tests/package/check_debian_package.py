"""Checks the Debian package that dpkg-buildpackage made, as apt and lintian see it: a build log
without warnings and without a hardening flag given twice; the install tree under /usr with the
copyright notice, changelog and manual page, owned by root; the control data (name, version,
section, dependencies computed from the binaries, Qt's wayland plugin recommended) and no
maintainer script; every ELF file hardened as Debian builds its own and stripped as dh_strip does;
no tag at all from `lintian -I --pedantic` on the source and binary packages but, on a release
after Debian 12, the note that its policy is newer than the package's (the two notes on
the application id, that it may not be reverse DNS and holds a capital letter, come from
appstreamcli, which the install tree's test runs).

Usage: check_debian_package.py <the .changes file> <work folder> <the build's log>"""

import glob
import os
import re
import shutil
import subprocess

from installed import FILES, RUNPATH, check, run, run_check, runpath  # noqa

DOCS = {"share/doc/tesmo/copyright", "share/doc/tesmo/changelog.Debian.gz",
        "share/lintian/overrides/tesmo"}
# dh_installman compresses the manual page the install tree holds.
PACKAGED_FILES = {name + ".gz" if name.startswith("share/man/") else name for name in FILES} | DOCS
# The libraries the game links to, each of which must bring its package into Depends.
LINKED_LIBRARIES = ("libc.so.6", "libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6",
                    "libQt6Network.so.6")
LIBC = "/lib/{}/libc.so.6"


def owning_package(multiarch, library):
    """The package that holds a library, as this system's dpkg names it: the names change from
    one release to the next (the 64-bit time_t renames added "t64")."""
    owners = run(["dpkg-query", "-S", f"*/{multiarch}/{library}"]).splitlines()
    packages = {line.split(":")[0] for line in owners if line.endswith(f"/{multiarch}/{library}")}
    check(len(packages) == 1, f"dpkg names {sorted(packages)} as the holder of {library}")
    return packages.pop()


def elf_files(tree):
    """Every ELF file under tree, symbolic links left out."""
    found = []
    for folder, _, names in os.walk(tree):
        for name in names:
            path = os.path.join(folder, name)
            if not os.path.islink(path):
                with open(path, "rb") as file:
                    if file.read(4) == b"\x7fELF":
                        found.append(path)
    return sorted(found)


# The compiler inlines or keeps these whenever the size is not known at the call, whatever the
# flags: lintian leaves them out of its own list, and so does this check.
UNTELLING_FUNCTIONS = {"memcpy", "memmove", "memset", "wmemcpy", "wmemmove", "wmemset"}


def fortifiable_functions():
    """The C library's functions that have a fortified __<name>_chk variant and tell whether a
    binary was built fortified."""
    multiarch = run(["dpkg-architecture", "-qDEB_HOST_MULTIARCH"])
    symbols = run(["readelf", "--dyn-syms", "-W", LIBC.format(multiarch)])
    return set(re.findall(r"\b__(\w+)_chk\b", symbols)) - UNTELLING_FUNCTIONS


def check_hardening(path, name, fortifiable):
    """What hardening-check and lintian look at: a position-independent executable, RELRO and
    BIND_NOW, the stack protector, fortified calls wherever a call could be, and no .comment."""
    header = run(["readelf", "-h", "-W", path])
    dynamic = run(["readelf", "-d", "-W", path])
    segments = run(["readelf", "-l", "-W", path])
    sections = run(["readelf", "-S", "-W", path])
    imported = set(re.findall(r"\sUND\s+(\w+)", run(["readelf", "--dyn-syms", "-W", path])))
    problems = []
    if not re.search(r"Type:\s+DYN", header):
        problems.append("not position-independent")
    if not re.search(r"\.so(\.\d+)*$", name) and not re.search(r"FLAGS_1.*\bPIE\b", dynamic):
        problems.append("an executable without the PIE flag")
    if "GNU_RELRO" not in segments:
        problems.append("no RELRO segment")
    if not re.search(r"\bBIND_NOW\b|FLAGS_1.*\bNOW\b", dynamic):
        problems.append("no BIND_NOW")
    if "__stack_chk_fail" not in imported:
        problems.append("no stack protector")
    fortified = {symbol for symbol in imported if symbol.endswith("_chk")} - {"__stack_chk_fail"}
    unfortified = sorted(imported & fortifiable)
    if unfortified and not fortified:
        problems.append(f"only unfortified calls ({', '.join(unfortified)})")
    for section in (".comment", ".note"):
        if re.search(rf"\s{re.escape(section)}\s", sections):
            problems.append(f"a {section} section")
    return [f"{name}: {problem}" for problem in problems]


def changes_fields(changes):
    """The fields of a .changes file that name the build: its version and its files."""
    with open(changes, encoding="utf-8") as file:
        text = file.read()
    version = re.search(r"^Version: (\S+)$", text, re.M).group(1)
    files = re.findall(r"^ [0-9a-f]{32} \d+ \S+ \S+ (\S+)$", text, re.M)
    return version, files


def doubled_flags(build_log):
    """Compiler lines of the build log that carry a hardening flag twice: dpkg-buildflags' flags
    come from debhelper, and the project must not add its own copy."""
    with open(build_log, encoding="utf-8", errors="replace") as file:
        lines = file.read().splitlines()
    flags = ("-fstack-protector-strong", "-D_FORTIFY_SOURCE=2", "-Wl,-z,relro", "-Wl,-z,now")
    return [line for line in lines
            if any(line.count(flag) > 1 for flag in flags)]


def main(changes, work_dir, build_log):
    shutil.rmtree(work_dir, ignore_errors=True)
    os.makedirs(work_dir)
    version, files = changes_fields(changes)
    upstream_version = version.rsplit("-", 1)[0]
    check(version != upstream_version, f"version {version} has no Debian revision")
    architecture = run(["dpkg", "--print-architecture"])
    package = os.path.join(os.path.dirname(changes), f"tesmo_{version}_{architecture}.deb")
    check(os.path.basename(package) in files, f"{changes} lists {files}")

    with open(build_log, encoding="utf-8", errors="replace") as file:
        warnings = [line for line in file.read().splitlines()
                    if re.search(r"^(dpkg-shlibdeps|dpkg-gencontrol|dh_\w+|dpkg-source): warning",
                                 line)]
    check(not warnings, "the package build warned:\n" + "\n".join(warnings))
    doubled = doubled_flags(build_log)
    check(not doubled, f"{len(doubled)} compiler lines with a hardening flag twice, the first:\n"
                       f"{doubled[:1]}")

    listing = run(["dpkg-deb", "-c", package]).splitlines()
    entries = {line.split()[-1]: line.split() for line in listing}
    paths = {path[len("./usr/"):] for path, fields in entries.items()
             if not fields[0].startswith("d")}
    expected = PACKAGED_FILES
    check(paths == expected, f"package contents differ:\n  missing {sorted(expected - paths)}\n"
                             f"  unexpected {sorted(paths - expected)}")
    check(all(path == "./" or path.startswith("./usr/") for path in entries),
          f"files outside /usr: {sorted(path for path in entries if not path.startswith('./usr/'))}")
    owners = {fields[1] for fields in entries.values()}
    check(owners == {"root/root"}, f"owners {owners}")

    fields = {name: run(["dpkg-deb", "-f", package, name])
              for name in ("Package", "Version", "Section", "Architecture", "Depends",
                           "Recommends")}
    check(fields["Package"] == "tesmo", f"package name {fields['Package']!r}")
    check(fields["Version"] == version, f"version {fields['Version']!r}, expected {version}")
    check(fields["Section"] == "games", f"section {fields['Section']!r}")
    check(fields["Architecture"] == architecture, f"architecture {fields['Architecture']!r}")
    depends = {item.split()[0] for item in fields["Depends"].replace("|", ",").split(",")}
    multiarch = run(["dpkg-architecture", "-qDEB_HOST_MULTIARCH"])
    missing = [name for name in (owning_package(multiarch, library)
                                 for library in LINKED_LIBRARIES) if name not in depends]
    check(not missing, f"Depends lacks {missing}: {fields['Depends']}")
    check("tesmo" not in depends, f"Depends names the package's own library: {fields['Depends']}")
    # Qt's own catalogues translate the standard buttons in the player's language; the wayland
    # plugin runs the game natively in a Wayland session; SDL plays game controllers.
    recommends = [name.strip() for name in fields["Recommends"].split(",")]
    check(sorted(recommends) == ["libsdl2-2.0-0", "qt6-translations-l10n", "qt6-wayland"],
          f"Recommends {fields['Recommends']!r}")

    # No maintainer script: with a postrm, dpkg would keep a removed package until purged.
    control = os.path.join(work_dir, "control")
    run(["dpkg-deb", "-e", package, control])
    check(sorted(os.listdir(control)) == ["control", "md5sums"],
          f"control archive holds {sorted(os.listdir(control))}")

    unpacked = os.path.join(work_dir, "unpacked")
    run(["dpkg-deb", "-x", package, unpacked])
    game = os.path.join(unpacked, "usr/games/tesmo")
    check(runpath(game) == RUNPATH, f"the packaged game's RUNPATH is {runpath(game)!r}")
    # Stripping kept the version block; the game answers without a display, and without a
    # locale, where Qt may warn on standard error: the answer is what standard output says.
    version_run = subprocess.run([game, "--version"], env={"PATH": os.environ["PATH"]},
                                 capture_output=True, text=True)
    check(version_run.returncode == 0,
          f"the packaged game's --version exited with {version_run.returncode}:\n"
          f"{version_run.stderr}")
    answer = version_run.stdout.strip()
    check(answer == f"Tesmo {upstream_version}",
          f"the packaged game's --version says {answer!r}")

    binaries = elf_files(unpacked)
    check(len(binaries) >= 2, f"ELF files in the package: {binaries}")
    fortifiable = fortifiable_functions()
    problems = [problem for path in binaries
                for problem in check_hardening(path, os.path.relpath(path, unpacked), fortifiable)]
    print("hardened: " + ", ".join(os.path.relpath(path, unpacked) for path in binaries))
    check(not problems, "binaries not built as Debian builds its own:\n  " + "\n  ".join(problems))

    # The source package, the game's and its debug symbols'.
    lintian = subprocess.run(["lintian", "-I", "--pedantic", "--tag-display-limit", "0", changes],
                             capture_output=True, text=True)
    report = (lintian.stdout + lintian.stderr).strip()
    print(f"lintian -I --pedantic:\n{report}" if report else "lintian -I --pedantic: no tags")
    tags = [line for line in report.splitlines() if re.match(r"[EWIPXCON]: ", line)
            and not names_a_newer_policy(line, standards_version(changes))]
    check(not tags and lintian.returncode == 0, "lintian tags:\n" + "\n".join(tags))


def standards_version(changes):
    """The policy version the source package says it follows, from its .dsc beside changes."""
    dsc = glob.glob(os.path.join(os.path.dirname(changes), "tesmo_*.dsc"))
    check(len(dsc) == 1, f"source packages beside {changes}: {dsc}")
    with open(dsc[0], encoding="utf-8") as file:
        found = re.search(r"^Standards-Version: (\S+)$", file.read(), re.MULTILINE)
    check(found, f"{dsc[0]} names no Standards-Version")
    return found.group(1)


def names_a_newer_policy(tag, version):
    """The package follows the policy of Debian 12, the oldest release it is built on. A later
    release's lintian notes that its own policy is newer, and that note is all it may say."""
    return re.match(rf"I: tesmo source: out-of-date-standards-version {re.escape(version)} ", tag)


if __name__ == "__main__":
    run_check(main)
