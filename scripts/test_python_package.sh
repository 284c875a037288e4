#!/usr/bin/env bash
# Installs the bot package (tools/python) offline into a fresh venv of Debian's
# interpreter and runs its pytest tests against the given taviro-tool.
#
#   bash scripts/test_python_package.sh TAVIRO_TOOL VENV_FOLDER
set -euo pipefail
tool="$1"
venv="$2"
cd "$(dirname "$0")/.."
rm -rf "$venv"
/usr/bin/python3 -m venv --system-site-packages "$venv"
# Built from a copy, so that no build output lands in the source tree.
mkdir -p "$venv/source"
cp -r tools/python/pyproject.toml tools/python/taviro "$venv/source/"
"$venv/bin/pip" install --quiet --no-index --no-build-isolation "$venv/source"
# The tests import the installed package, not the source folder beside them.
cd "$venv"
TAVIRO_TOOL="$tool" "$venv/bin/python" -m pytest -q -p no:cacheprovider \
  --rootdir "$OLDPWD/tools/python" "$OLDPWD/tools/python/tests"
