"""The self-check shared by the source checkers: a made-up tree of files,
the faults the checker must find in it, and nothing else."""

import os
import tempfile


def dene(dosyalar, denetle, beklenen, ozet):
    """Writes `dosyalar` (path: text) under a temporary root, runs
    `denetle(root)` and compares its faults, root left out, with `beklenen`."""
    with tempfile.TemporaryDirectory() as kok:
        for yol, metin in dosyalar.items():
            tam = os.path.join(kok, yol)
            os.makedirs(os.path.dirname(tam), exist_ok=True)
            with open(tam, "w", encoding="utf-8") as f:
                f.write(metin)
        bulunan = sorted(h.replace(kok + os.sep, "") for h in denetle(kok))
    beklenen = sorted(beklenen)
    if bulunan != beklenen:
        print("expected:\n  " + "\n  ".join(beklenen))
        print("found:\n  " + "\n  ".join(bulunan))
        return 1
    print(ozet)
    return 0
