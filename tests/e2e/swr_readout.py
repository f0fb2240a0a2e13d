"""Checks a readout of the SWR plot, as a screen reader hears it, against this script's own
computation of the circuit.

Usage: swr_readout.py F RL RS READOUT
F in MHz, RL and RS in ohms, as typed into the main window; READOUT as the plot reads it under the
C locale, for instance
  "14.20 MHz: Passa-basso ROS 1.00; Passa-basso E12 ed E24: L 1.0 µH, C 100 pF ROS 1.10; ..."
Prints the frequency read, in MHz, and exits 0 where the readout holds, for each form, its exact
design ("Passa-basso", "Passa-alto") and its E12 and E24 pairs (one entry "E12 ed E24" where the
pairs are the same), each pair named with its two parts in the result boxes' order, standard
values near the exact ones, and every SWR as the circuit gives it at the frequency read, to the
digits written (two decimals below 10, three significant digits from 10 up). Exits 1 with what is
wrong otherwise.
"""

import math
import re
import sys

# The prefixes the readout and its part values use, as powers of ten.
PREFIX = {"": 0, "k": 3, "M": 6, "G": 9, "T": 12, "m": -3, "µ": -6, "n": -9, "p": -12, "f": -15}
# IEC 60063's E12 and E24 series, one decade.
E12 = [10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82]
E24 = sorted(E12 + [11, 13, 16, 20, 24, 30, 36, 43, 51, 62, 75, 91])
# A standard pair's parts lie this near the exact parts at 14.2 MHz, 50 and 200 ohms and the like:
# the E12 series steps by at most 22 %.
PAIR_NEAR = 0.25
# Each form's parts in the result boxes' order: the series part's name first for the low-pass
# (L, C), the shunt coil first for the high-pass (L1, C1).
FORMS = {"Passa-basso": ("L", "C"), "Passa-alto": ("L1", "C1")}


def exact_parts(f_mhz, rl, rs):
    """The lossless L network's parts, by the textbook's formulas: with Q = sqrt(Rhi/Rlo - 1),
    the series reactance Q*Rlo and the shunt one Rhi/Q. Henries and farads, by part name."""
    r_hi, r_lo = max(rl, rs), min(rl, rs)
    q = math.sqrt(r_hi / r_lo - 1)
    x_series, x_shunt = q * r_lo, r_hi / q
    w = 2 * math.pi * f_mhz * 1e6
    return {"L": x_series / w, "C": 1 / (w * x_shunt), "L1": x_shunt / w, "C1": 1 / (w * x_series)}


def swr(f_hz, rl, rs, form, parts):
    """The SWR the generator (Rs) sees at f_hz looking into the network and its load, the shunt
    part across the larger resistance."""
    w = 2 * math.pi * f_hz
    if form == "Passa-basso":
        series, shunt = 1j * w * parts["L"], 1 / (1j * w * parts["C"])
    else:
        series, shunt = 1 / (1j * w * parts["C1"]), 1j * w * parts["L1"]

    def parallel(a, b):
        return a * b / (a + b)

    if rs > rl:
        z_in = parallel(shunt, series + rl)
    else:
        z_in = series + parallel(shunt, rl)
    gamma = abs((z_in - rs) / (z_in + rs))
    return math.inf if gamma >= 1 else (1 + gamma) / (1 - gamma)


def number(text):
    if not re.fullmatch(r"\d+(\.\d+)?", text):
        raise ValueError(f"{text!r} is not a number as the C locale writes it")
    return float(text)


def part_value(value, unit, henry):
    """A part's value from its number and unit ("1.0", "µH"), in henries or farads."""
    m = re.fullmatch(r"(.?)" + ("H" if henry else "F"), unit)
    if m is None or m.group(1) not in PREFIX:
        raise ValueError(f"{value} {unit} is no {'inductance' if henry else 'capacitance'}")
    return number(value) * 10.0 ** PREFIX[m.group(1)]


def standard(value, series):
    """Whether the value is one of the series' values in some decade."""
    mantissa = value / 10 ** math.floor(math.log10(value) - 1)
    return any(abs(mantissa - v) < 1e-6 * v or abs(mantissa - 10 * v) < 1e-5 * v for v in series)


def swr_tolerance(written):
    """Half a unit of the last digit the SWR is written with."""
    digits = written.split(".")[1] if "." in written else ""
    return 0.5 * 10.0 ** -len(digits)


def check(f_mhz, rl, rs, readout):
    """The frequency read (MHz) and the failures of the readout."""
    failures = []
    m = re.fullmatch(r"(\S+) (.?Hz): (.+)", readout)
    if m is None:
        return None, [f"the readout is not 'FREQUENCY UNIT: CURVES': {readout!r}"]
    prefix = m.group(2)[:-2]
    read_mhz = number(m.group(1)) * 10.0 ** (PREFIX[prefix] - 6)
    if len(m.group(1).replace(".", "").lstrip("0")) != 4:
        failures.append(f"the frequency {m.group(1)} is not written to four significant digits")
    exact = exact_parts(f_mhz, rl, rs)
    covered = {(form, series): 0 for form in FORMS for series in ("", "E12", "E24")}
    for entry in m.group(3).split("; "):
        e = re.fullmatch(r"(.+) ROS (\S+)", entry)
        if e is None:
            failures.append(f"{entry!r} is not 'NAME ROS VALUE'")
            continue
        name, written = e.groups()
        n = re.fullmatch(r"(Passa-basso|Passa-alto)(?: (E12|E24|E12 ed E24): "
                         r"(\S+) (\S+) (\S+), (\S+) (\S+) (\S+))?", name)
        if n is None:
            failures.append(f"{name!r} names no form, or no pair of parts")
            continue
        form, series = n.group(1), n.group(2) or ""
        for s in series.split(" ed ") if series else [""]:
            covered[(form, s)] += 1
        parts = {}
        if series:
            names = FORMS[form]
            if (n.group(3), n.group(6)) != names:
                failures.append(f"{name!r} does not name {names[0]} then {names[1]}")
                continue
            try:
                for part, value, unit in ((n.group(3), n.group(4), n.group(5)),
                                          (n.group(6), n.group(7), n.group(8))):
                    parts[part] = part_value(value, unit, part.startswith("L"))
            except ValueError as error:
                failures.append(f"{name!r}: {error}")
                continue
            table = E12 if series == "E12" or "ed" in series else E24
            for part, value in parts.items():
                if not standard(value, table):
                    failures.append(f"{name!r}: {part} {value:g} is no {series} value")
                if abs(value / exact[part] - 1) > PAIR_NEAR:
                    failures.append(f"{name!r}: {part} {value:g} is far from the exact "
                                    f"{exact[part]:.5g}")
        else:
            parts = exact
        try:
            shown = number(written)
        except ValueError as error:
            failures.append(f"{name!r}: {error}")
            continue
        expected = swr(read_mhz * 1e6, rl, rs, form, parts)
        tolerance = swr_tolerance(written) + 1e-9 * expected
        print(f"  {name}: ROS {written} read, {expected:.6g} computed at {read_mhz:.6g} MHz",
              file=sys.stderr)
        if abs(shown - expected) > tolerance:
            failures.append(f"{name!r}: ROS {written} read at {read_mhz:g} MHz, the circuit "
                            f"gives {expected:.6g} (±{tolerance:g})")
        significant = len(written.replace(".", "").lstrip("0"))
        if not (re.fullmatch(r"\d\.\d\d", written) if shown < 10 else significant == 3):
            failures.append(f"{name!r}: ROS {written} has neither two decimals below 10 nor "
                            "three significant digits from 10 up")
    for form in FORMS:
        if covered[(form, "")] != 1:
            failures.append(f"the exact {form} is read {covered[(form, '')]} times, not once")
        for series in ("E12", "E24"):
            if covered[(form, series)] != 1:
                failures.append(f"the {form} {series} pair is read {covered[(form, series)]} "
                                "times, not once")
    return read_mhz, failures


def main():
    f_mhz, rl, rs = (float(a) for a in sys.argv[1:4])
    read_mhz, failures = check(f_mhz, rl, rs, sys.argv[4])
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if read_mhz is not None:
        print(f"{read_mhz:.10g}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
