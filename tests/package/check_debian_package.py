"""Builds the Debian package with CPack and checks it as apt and lintian would see it: the
install tree under /usr with the copyright notice, changelog and manual page, owned by root; the control
data (name, version, section, dependencies computed from the binaries) and no maintainer script;
no lintian error."""

import glob
import os
import shutil
import subprocess

from installed import FILES, RUNPATH, check, run, run_check, runpath  # noqa

DOCS = {"share/doc/tesmo/copyright", "share/doc/tesmo/changelog.gz",
        "share/man/man6/tesmo.6.gz"}
QT_LIBRARIES = ("libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6network6")


def main(build_dir, work_dir, version):
    shutil.rmtree(work_dir, ignore_errors=True)
    os.makedirs(work_dir)
    run(["cpack", "-G", "DEB", "-B", work_dir, "--config",
         os.path.join(build_dir, "CPackConfig.cmake")])
    architecture = run(["dpkg", "--print-architecture"])
    package = os.path.join(work_dir, f"tesmo_{version}_{architecture}.deb")
    check(os.path.exists(package),
          f"no {os.path.basename(package)}; made {glob.glob(os.path.join(work_dir, '*.deb'))}")

    listing = run(["dpkg-deb", "-c", package]).splitlines()
    entries = {line.split()[-1]: line.split() for line in listing}
    paths = {path[len("./usr/"):] for path, fields in entries.items()
             if not fields[0].startswith("d")}
    expected = FILES | DOCS
    check(paths == expected, f"package contents differ:\n  missing {sorted(expected - paths)}\n"
                             f"  unexpected {sorted(paths - expected)}")
    check(all(not path.startswith("./") or path.startswith("./usr/") for path in entries),
          "files outside /usr")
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
    missing = [name for name in QT_LIBRARIES if name not in depends]
    check(not missing, f"Depends lacks {missing}: {fields['Depends']}")
    check("libc6" in depends, f"Depends lacks libc6: {fields['Depends']}")
    # Qt's own catalogues translate the standard buttons in the player's language.
    check("qt6-translations-l10n" in fields["Recommends"],
          f"Recommends lacks qt6-translations-l10n: {fields['Recommends']!r}")

    # No maintainer script: with a postrm, dpkg would keep a removed package until purged.
    control = os.path.join(work_dir, "control")
    run(["dpkg-deb", "-e", package, control])
    check(sorted(os.listdir(control)) == ["control", "md5sums"],
          f"control archive holds {sorted(os.listdir(control))}")

    unpacked = os.path.join(work_dir, "unpacked")
    run(["dpkg-deb", "-x", package, unpacked])
    game = os.path.join(unpacked, "usr/games/tesmo")
    check(runpath(game) == RUNPATH, f"the packaged game's RUNPATH is {runpath(game)!r}")

    lintian = subprocess.run(["lintian", "--tag-display-limit", "0", package],
                             capture_output=True, text=True)
    report = (lintian.stdout + lintian.stderr).strip()
    print(f"lintian:\n{report}" if report else "lintian: no tags")
    errors = [line for line in report.splitlines() if line.startswith("E:")]
    check(not errors and lintian.returncode == 0, f"lintian errors:\n" + "\n".join(errors))


if __name__ == "__main__":
    run_check(main)
