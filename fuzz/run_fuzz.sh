#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one fuzz target for a bounded time: the seed corpus is read, never
# written; new inputs and any crash go to the work folder.
# usage: run_fuzz.sh TARGET_BINARY SECONDS SEED_DIR WORK_DIR [libFuzzer options...]
set -euo pipefail
binary=${1:?binary} seconds=${2:?seconds} seeds=${3:?seed folder} work=${4:?work folder}
shift 4
mkdir -p "$work/corpus" "$work/crashes"
# Another run's folder must not become this one's: only the work corpus and
# the seeds are inputs.
exec "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=512 \
  -print_final_stats=1 -artifact_prefix="$work/crashes/" "$@" "$work/corpus" "$seeds"
