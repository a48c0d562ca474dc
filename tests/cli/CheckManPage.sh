#!/usr/bin/env bash
# Usage: CheckManPage.sh MAN_PAGE
# The manual page renders without a warning from groff, and each subcommand's part,
# in order, names that subcommand's options and its example.
set -euo pipefail
page=$1

warnings=$(groff -man -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
    echo "groff finds fault with $page:"
    echo "$warnings"
    exit 1
fi
# Plain text: no bold, no underlining, ASCII hyphens; one blank between words.
text=$(groff -man -Tascii -P-cbou "$page" | tr -s ' \n' '  ')

# Each part: its heading, then what it holds before the next part's heading.
parts=(
    "zalmenu exec [OPTIONS] LINE...|LINE TEXT ... REQUIRED|--settings FILE|--save|--trace|zalmenu exec --settings reader.xml --save 'GS1AIENA3;KBDALT1'"
    "zalmenu format [OPTIONS] [DATA...]|DATA TEXT|--settings FILE|--exec LINE|--aim XY|--gs CHAR=^|--raw|--capacity BYTES|--trace|zalmenu format --exec 'GS1AIENA2' '010491234567890410ABC123^17240100'"
    "zalmenu show [OPTIONS]|--settings FILE|zalmenu show --settings reader.xml"
    "zalmenu defaults [OPTIONS]|-o, --output FILE|zalmenu defaults -o reader.xml"
    "EXIT CODES|0 done; 1 a command line or format request failed; 2 wrong usage"
)

# The synopsis names the subcommands too: start after it.
if [[ $text != *" COMMANDS "* ]]; then
    echo "no COMMANDS section in:"
    echo "$text"
    exit 1
fi
rest=${text#*" COMMANDS "}
for i in "${!parts[@]}"; do
    IFS='|' read -r -a expected <<<"${parts[$i]}"
    heading=${expected[0]}
    if [[ $rest != *"$heading"* ]]; then
        echo "'$heading' is missing or out of order in:"
        echo "$text"
        exit 1
    fi
    rest=${rest#*"$heading"}
    # This part ends where the next part's heading starts.
    block=$rest
    if [ $((i + 1)) -lt ${#parts[@]} ]; then
        block=${rest%%"${parts[$((i + 1))]%%|*}"*}
    fi
    for want in "${expected[@]:1}"; do
        if [[ $block != *"$want"* ]]; then
            echo "the part '$heading' lacks '$want':"
            echo "$block"
            exit 1
        fi
    done
done
