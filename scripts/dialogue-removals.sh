#!/usr/bin/env bash
# The removal check of the dialogue's and the windows' decisions: every edit
# of the tables beside this script (scripts/*-removals.tsv) made alone, what
# its case needs built and the case run; each must fail. The arguments are
# scripts/removals.py's (its first lines say them).
exec python3 "$(dirname "$0")/removals.py" "$@"
