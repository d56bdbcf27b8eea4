"""Summaries of samples."""

import math
import statistics


def percentile(samples, p):
    """Nearest-rank percentile: the smallest sample with at least p % of them at or below it."""
    ordered = sorted(samples)
    return ordered[max(0, math.ceil(p / 100 * len(ordered)) - 1)]


def median(samples):
    return statistics.median(samples)


def spread(samples, digits):
    """"min / median / max", or a dash without samples."""
    if not samples:
        return "–"
    return " / ".join(f"{v:.{digits}f}" for v in (min(samples), median(samples), max(samples)))
