#!/usr/bin/env bash
# Usage: CompletionTest.sh TOOL COMPLETION
# The bash completion offers the subcommands, each subcommand's own options, and file
# names after an option that takes a file. The subcommands and options expected are
# those the tool's help lists, so the test follows a subcommand that is added.
set -uo pipefail
tool=$1
source "$2"
cd "$(mktemp -d)" || exit 1
trap 'rm -rf "$PWD"' EXIT
touch reader.xml readme other.xml label.png photo.JPG notes.txt
mkdir scans

failures=0
# expect "WORDS OF THE LINE" "EXPECTED COMPLETIONS": the last word is the one being
# completed ("" for a fresh word after a blank).
expect()
{
    read -r -a COMP_WORDS <<<"$1"
    [[ $1 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _zalmenu
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
    local want
    want=$(printf '%s\n' $2 | sort | tr '\n' ' ')
    if [ "$got" != "$want" ]; then
        echo "'$1': offered '$got', expected '$want'"
        failures=$((failures + 1))
    fi
}

subcommands=$("$tool" --help | sed -n '/^Subcommands:/,/^$/p' | awk 'NR > 1 && NF { print $1 }')
expect "zalmenu " "$subcommands -h --help --version"
expect "zalmenu fo" "format"
expect "zalmenu --v" "--version"
for subcommand in $subcommands; do
    long=$("$tool" "$subcommand" --help | grep -oE '^  (-[a-zA-Z],)?--[a-z0-9-]+' | grep -oE -- '--[a-z0-9-]+')
    expect "zalmenu $subcommand --" "$long"
done
expect "zalmenu format --c" "--capacity"
expect "zalmenu defaults -" "-h --help -o --output"
# File names after an option that takes a file, nothing after one that takes a value,
# and nothing for a command line or data.
expect "zalmenu exec --settings re" "reader.xml readme"
expect "zalmenu defaults -o " "reader.xml readme other.xml label.png photo.JPG notes.txt scans"
# Images and folders after scan, even after an option with its value.
expect "zalmenu scan " "label.png photo.JPG scans"
expect "zalmenu scan --time-limit 5 " "label.png photo.JPG scans"
# The words an option takes, and help's topics.
expect "zalmenu format --on-error " "skip empty mark"
expect "zalmenu sheet --symbology d" "datamatrix"
expect "zalmenu scan --symbologies e" "ean"
expect "zalmenu help " "$subcommands notation"
expect "zalmenu help no" "notation"
expect "zalmenu check re" "reader.xml readme"
expect "zalmenu check -" "-h --help"
expect "zalmenu format --aim " ""
expect "zalmenu exec KBD" ""
exit $((failures > 0))
