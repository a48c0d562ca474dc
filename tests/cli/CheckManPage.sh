#!/usr/bin/env bash
# Usage: CheckManPage.sh TOOL MAN_PAGE
# The manual page renders without a warning from groff, and holds, in the tool's order,
# a part for each subcommand that the tool's help lists, naming each option and the
# example that subcommand's own help gives. The expectations come from the tool, so
# the test follows a subcommand that is added, as the page does.
set -euo pipefail
tool=$1
page=$2

warnings=$(groff -man -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
    echo "groff finds fault with $page:"
    echo "$warnings"
    exit 1
fi
# Plain text: no bold, no underlining, ASCII hyphens; one blank between words.
squeeze() { tr -s ' \n' '  '; }
text=$(groff -man -Tascii -P-cbou "$page" | squeeze)

if [[ $text != *" COMMANDS "* ]]; then
    echo "no COMMANDS section in:"
    echo "$text"
    exit 1
fi
# The synopsis names the subcommands too: start after it.
rest=${text#*" COMMANDS "}
subcommands=$("$tool" --help | sed -n '/^Subcommands:/,/^$/p' | awk 'NR > 1 && NF { print $1 }')
for subcommand in $subcommands; do
    heading="zalmenu $subcommand"
    if [[ $rest != *"$heading"* ]]; then
        echo "'$heading' is missing or out of order in:"
        echo "$text"
        exit 1
    fi
    rest=${rest#*"$heading"}
    help=$("$tool" "$subcommand" --help)
    # Long options as the help lists them, and the example's first line.
    options=$(printf '%s\n' "$help" | grep -oE '^  (-[a-zA-Z],)?--[a-z0-9-]+' | grep -oE -- '--[a-z0-9-]+')
    example=$(printf '%s\n' "$help" | sed -n '/^Example:/{n;p;q}' | squeeze | sed 's/^ //; s/ $//')
    for want in $options "$example"; do
        if [[ $rest != *"$want"* ]]; then
            echo "the part '$heading' lacks '$want'"
            exit 1
        fi
    done
done
# After the subcommands: the notation with every name the tool's own listing gives,
# the settings file, a workflow, and the exit codes.
for section in "TEXT NOTATION" "SETTINGS FILE" "WORKFLOW" "EXIT STATUS"; do
    if [[ $rest != *" $section "* ]]; then
        echo "no $section section after the subcommands in:"
        echo "$text"
        exit 1
    fi
    rest=${rest#*" $section "}
    if [ "$section" = "TEXT NOTATION" ]; then
        for name in $("$tool" help notation | grep -oE '<[A-Z0-9]+>|\\[trn<\\]' | sort -u); do
            if [[ $rest != *"$name"* ]]; then
                echo "the notation lacks '$name'"
                exit 1
            fi
        done
    fi
done
if [[ $rest != *"0 done 1 "*" 2 wrong usage"* ]]; then
    echo "the exit codes are not listed in: $rest"
    exit 1
fi
