#!/usr/bin/env bash
# The end-to-end run's check of the plot's readout (swr_readout.py) on its own, at 14.2 MHz, 50 and
# 200 ohms: a readout as it should be passes, and each fault a readout could have is caught. The
# right readout's SWRs: 1.00 for the exact designs at f, and at f the pairs' SWRs the main
# window's tooltips give (1.10, 1.24, 1.01). Usage: swr_readout_test.sh
set -euo pipefail
source "$(dirname "$0")/checks.sh"
python=/usr/bin/python3
readout() { "$python" "$(dirname "$0")/swr_readout.py" 14.2 50 200 "$1" 2>/dev/null; }
passes() { [ "$(readout "$1")" = "$2" ]; }
caught() { ! readout "$1" >/dev/null; }

right="14.20 MHz: Passa-basso ROS 1.00; Passa-basso E12 ed E24: L 1.0 µH, C 100 pF ROS 1.10; \
Passa-alto ROS 1.00; Passa-alto E12: L1 1.2 µH, C1 150 pF ROS 1.24; \
Passa-alto E24: L1 1.3 µH, C1 130 pF ROS 1.01"

step "a right readout passes, and its frequency is printed in MHz"
check "the readout at 14.20 MHz" passes "$right" 14.2
check "the same in kHz" passes "${right/14.20 MHz/14200 kHz}" 14.2

step "each fault is caught"
while IFS='|' read -r what from to; do
    check "$what" caught "${right/"$from"/"$to"}"
done <<'CASES'
an SWR off by more than its last digit|C1 150 pF ROS 1.24|C1 150 pF ROS 1.26
the exact design's SWR away from 1 at f|Passa-alto ROS 1.00|Passa-alto ROS 1.02
the SWR of another frequency|14.20 MHz|14.50 MHz
a frequency not to four digits|14.20 MHz|14.2 MHz
a pair left out|; Passa-alto E24: L1 1.3 µH, C1 130 pF ROS 1.01|
an exact design left out|Passa-basso ROS 1.00; |
a merged pair named for one series only|Passa-basso E12 ed E24|Passa-basso E12
a part that is no E12 value|C1 150 pF|C1 140 pF
a part far from the exact one|L1 1.2 µH|L1 1.2 mH
the parts out of the result boxes' order|L1 1.2 µH, C1 150 pF|C1 150 pF, L1 1.2 µH
an SWR with one decimal|C1 130 pF ROS 1.01|C1 130 pF ROS 1.0
a curve without its SWR|C1 130 pF ROS 1.01|C1 130 pF
CASES

checks_done "readout check"
