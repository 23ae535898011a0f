#!/usr/bin/env python3
"""Checks that every class, struct and union has a name of its own.

Usage: TekAdKurali.py <source root>
       TekAdKurali.py --deneme    (checks the checker on a small made-up tree)

Two classes of one name, defined in two files and linked into one program,
break the one-definition rule: the linker keeps one copy of their inline
functions (a destructor the compiler wrote, say) and calls it on objects of
the other. Which copy wins depends on the link order, so test programs can
pass while the program itself crashes.

Every definition at namespace scope in the headers and sources of app/,
engine/, host/ and bench/ is read, with the names of its enclosing namespaces.
Forward declarations, nested classes, template specialisations, enum classes
and the types inside an anonymous namespace (private to their file) are not
definitions that can clash, and are left out.
"""

import os
import re
import sys

import OrnekAgac

# The benchmarks link the application's libraries too.
KOKLER = ["app", "engine", "host", "bench"]

# Comments, string and character literals (raw strings too) and preprocessor
# lines: nothing in them opens a scope or defines a class.
ATLANAN = re.compile(
    r'//[^\n]*'
    r'|/\*.*?\*/'
    r'|R"(?P<ayrac>[^(\s]*)\(.*?\)(?P=ayrac)"'
    r'|"(?:\\.|[^"\\\n])*"'
    r"|'(?:\\.|[^'\\\n])*'"
    r'|^[ \t]*#(?:[^\n]*\\\n)*[^\n]*',
    re.S | re.M,
)
JETON = re.compile(r'[A-Za-z_][A-Za-z0-9_]*|::|\[\[|\]\]|\S')


def _temizle(metin):
    # Keeps the line breaks so that each token knows its line.
    return ATLANAN.sub(lambda m: "\n" * m.group(0).count("\n"), metin)


def _jetonlar(metin):
    jetonlar = []
    for satirNo, satir in enumerate(_temizle(metin).split("\n"), 1):
        jetonlar.extend((j, satirNo) for j in JETON.findall(satir))
    return jetonlar


def tanimlar(metin):
    """The (qualified name, line) of each class defined at namespace scope,
    outside anonymous namespaces."""
    j = _jetonlar(metin)
    sonuc = []
    kapsam = []        # one entry per open brace: ("ad", name), ("anonim",), ("sinif",) or ("diger",)
    bekleyen = None    # what the next "{" opens
    i = 0
    while i < len(j):
        t = j[i][0]
        if t == "namespace":
            k = i + 1
            adlar = []
            while k < len(j) and (j[k][0] == "::" or re.match(r"[A-Za-z_]", j[k][0])):
                if j[k][0] not in ("::", "inline"):
                    adlar.append(j[k][0])
                k += 1
            if k < len(j) and j[k][0] == "{":
                bekleyen = ("ad", "::".join(adlar)) if adlar else ("anonim",)
            i = k
            continue
        if t == "extern" and i + 1 < len(j) and j[i + 1][0] == "{":
            bekleyen = ("ad", "")  # extern "C" { ... } adds no scope of its own
            i += 1
            continue
        if t in ("class", "struct", "union") and not (i > 0 and j[i - 1][0] == "enum"):
            k = i + 1
            adlar = []
            nitelikli = False
            while k < len(j):
                s = j[k][0]
                if s == "[[":
                    while k < len(j) and j[k][0] != "]]":
                        k += 1
                elif s == "alignas" and k + 1 < len(j) and j[k + 1][0] == "(":
                    derinlik = 0
                    k += 1
                    while k < len(j):
                        derinlik += {"(": 1, ")": -1}.get(j[k][0], 0)
                        if derinlik == 0:
                            break
                        k += 1
                elif s == "::":
                    nitelikli = True
                elif re.match(r"[A-Za-z_]", s) and s != "final":
                    adlar.append((s, j[k][1]))
                else:
                    break
                k += 1
            while k < len(j) and j[k][0] == "final":
                k += 1
            sonraki = j[k][0] if k < len(j) else ""
            if adlar and sonraki in ("{", ":"):
                if not nitelikli and all(ks[0] == "ad" for ks in kapsam):
                    onEk = "::".join(ks[1] for ks in kapsam if ks[1])
                    ad, satir = adlar[-1]
                    sonuc.append(((onEk + "::" if onEk else "") + ad, satir))
                bekleyen = ("sinif",)
            i = k
            continue
        if t == "{":
            kapsam.append(bekleyen or ("diger",))
            bekleyen = None
        elif t == "}":
            if kapsam:
                kapsam.pop()
        elif t == ";" and bekleyen and bekleyen[0] != "sinif":
            bekleyen = None
        i += 1
    return sonuc


def denetle(kok):
    """The names defined in more than one file under `kok`, one text each."""
    yerler = {}
    dosyaSayisi = 0
    for ustKlasor in KOKLER:
        for dizin, _, dosyalar in os.walk(os.path.join(kok, ustKlasor)):
            for ad in sorted(dosyalar):
                if not ad.endswith((".h", ".cpp")):
                    continue
                yol = os.path.join(dizin, ad)
                goreli = os.path.relpath(yol, kok).replace(os.sep, "/")
                dosyaSayisi += 1
                with open(yol, encoding="utf-8", errors="replace") as f:
                    for isim, satir in tanimlar(f.read()):
                        yerler.setdefault(isim, {}).setdefault(goreli, satir)
    hatalar = []
    for isim in sorted(yerler):
        dosyalar = yerler[isim]
        if len(dosyalar) > 1:
            nerede = ", ".join(f"{d}:{s}" for d, s in sorted(dosyalar.items()))
            hatalar.append(f"'{isim}' is defined in {len(dosyalar)} files: {nerede}")
    if dosyaSayisi == 0:
        hatalar.append(f"no sources found under {kok}")
    return hatalar, dosyaSayisi


def deneme():
    """The checker finds each clash in a made-up tree, and only those."""
    dosyalar = {
        # The fault that crashed the program: one name, two classes.
        "app/plans/dagitim/DersData.h": "#pragma once\nclass DersData\n{\npublic:\n    ~DersData();\n};\n",
        "app/eokul/veri/DersData.h": '#pragma once\n#include "x.h"\n// class Yorum {\nclass DersData : public Esitlenebilir\n{\n};\n',
        # A struct in one header and a class in a source file clash too.
        "app/eokul/mobil/Cevap.h": "struct GirisCevap { int a; };\n",
        "app/eokul/web/Giris.cpp": 'const char* s = "struct Metin {";\nclass GirisCevap final : public QObject\n{\n    Q_OBJECT\n};\n',
        # Each of these is no clash.
        "app/a/Bir.h": (
            "class Ileri;\nstruct Ileri;\nenum class Tur { a };\n"
            "template <class T> struct Sablon { struct Ic { }; };\n"
            "namespace eokul { class Kayit { }; }\n"
            "namespace {\nstruct Yardimci { };\n}\n"
            "class Dis { class Ic; struct Ortak { }; };\n"
            "class Dis::Ic { };\n"
            "void f() { struct Yerel { }; }\n"
        ),
        "app/b/Iki.cpp": (
            "class Ileri;\nenum class Tur { b };\ntemplate <> struct Sablon<int> { };\n"
            "namespace plans { class Kayit { }; }\n"
            "namespace {\nstruct Yardimci { };\n}\n"
            "struct Ortak { };\n"
            "void g() { struct Yerel { }; }\n"
        ),
        "engine/c/Uc.h": 'extern "C" {\nstruct Kayit { };\n}\nnamespace eokul::ic { struct Kayit { }; }\n',
        "host/d/Dort.h": "struct [[nodiscard]] Kayit : Temel\n{\n};\nnamespace eokul {\nnamespace ic {\nstruct Kayit { };\n}\n}\n",
    }
    beklenen = [
        "'DersData' is defined in 2 files: app/eokul/veri/DersData.h:4, app/plans/dagitim/DersData.h:2",
        "'GirisCevap' is defined in 2 files: app/eokul/mobil/Cevap.h:1, app/eokul/web/Giris.cpp:2",
        "'Kayit' is defined in 2 files: engine/c/Uc.h:2, host/d/Dort.h:1",
        "'eokul::ic::Kayit' is defined in 2 files: engine/c/Uc.h:4, host/d/Dort.h:6",
    ]
    return OrnekAgac.dene(dosyalar, lambda kok: denetle(kok)[0], beklenen,
                          f"{len(beklenen)} made-up clashes found, none else")


def main():
    if sys.argv[1:] == ["--deneme"]:
        return deneme()
    hatalar, dosyaSayisi = denetle(sys.argv[1])
    for h in hatalar:
        print(h)
    print(f"{dosyaSayisi} files checked, {len(hatalar)} names defined twice")
    return 1 if hatalar else 0


if __name__ == "__main__":
    sys.exit(main())
