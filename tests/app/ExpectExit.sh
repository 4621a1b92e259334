#!/bin/sh
# Runs a command and passes when it exits with the expected status and its output holds the text.
# Usage: ExpectExit.sh STATUS TEXT COMMAND [ARGS...]
expected=$1
text=$2
shift 2
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
if [ "$status" -ne "$expected" ]; then
  echo "exit status $status, not $expected"
  exit 1
fi
if ! printf '%s\n' "$output" | grep -qF -- "$text"; then
  echo "the output does not say: $text"
  exit 1
fi
