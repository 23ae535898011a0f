#!/usr/bin/env python3
"""Checks every #include of the program's sources against the layer table.

Usage: KatmanKurali.py <source root> [<QtWidgets include folder>]
       KatmanKurali.py --deneme    (checks the checker on a small made-up tree)

A folder is a feature library: "foundation/db", "shell/parts", "engine/state",
"host". The table says which folders each folder may include besides itself;
an include of anything else, or a source folder the table does not know, is
reported with its file and line. Logic folders may not include a Qt Widgets
header either (given the QtWidgets include folder).
"""

import fnmatch
import os
import re
import sys

import OrnekAgac

# The string-table interface: the one part of the languages folder that the
# foundation may use (its dialogs and helpers show texts).
DIL_ARAYUZU = ["languages/Dil.h", "languages/DilGenel.h"]

# The platform stand-ins that need no screen.
MOTOR_CEKIRDEK = ["engine/core", "engine/channels"]
MOTOR = ["engine/*"]

# Logic: data, settings, services, engines, report models, clients. They
# include the foundation, the string tables and each other, never a screen.
MANTIK = [
    "foundation/*",
    "languages",
    "cloud/*",
    "plans/dagitim",
    "reports/*",
    "help/kullanim",
    "help/servis",
    "help/sistem",
    "shell/backup",
    "shell/kullanim",
    "shell/startup",
    "eokul/veri",
]

# The records' workbook exchange: logic under the records' screens, which
# only those screens use.
KAYIT_MANTIGI = ["records/excel"]

# The shell's screen kit every screen builds on.
EKRAN_KITI = ["shell/parts"]

# The shell's own screens; they do not include help's screens.
KABUK_EKRANLARI = ["shell/files", "shell/settings", "shell/tours", "shell/viewer"]

# The language screens' controllers: logic, though only those screens use them.
DIL_MANTIGI = ["languages/ayar"]

# The language screens; the settings screen's language row is one of them.
DIL_EKRANLARI = ["languages/ekran"]

# The main screen and the root element put the program together: they open
# the screens of every subsystem (help's among them), as nothing else does.
KOK = ["shell/main", "shell/root"]

# Help's screens; they include the shell's screen kit, not the shell's screens.
YARDIM_EKRANLARI = ["help/ekran"]

# The school records' screens: the shell's screen kit and screens, and the
# records' shared list template.
KAYIT_EKRANLARI = ["records/*"]

# The report screens (settings and the run's entry) build on the screen kit
# and open the file screen; the plan screens open them.
RAPOR_EKRANLARI = ["reports/screens"]

# The plan screens: the editor and manual placement build on the screen kit;
# the plan list opens both.
PLAN_EKRANLARI = ["plans/edit", "plans/manual"]

# The course-special paper editor: the screen kit and the records' form
# fields over the exam papers' logic; the report settings screen opens it.
KAGIT_EKRANLARI = ["reports/papers_ekran"]

# The support-message screens and the picture drawing screen: the screen kit
# over the cloud services.
MESAJ_EKRANLARI = ["cloud/cizim", "cloud/mesaj_ekran"]

# The account screens and the side menu's account block over the account service.
HESAP_EKRANLARI = ["cloud/kullanici_ekran"]

# folder pattern -> what it may include besides its own folder
TABLO = {
    "engine/*": MOTOR,
    "host": MOTOR + ["host/*"],
    "host/*": MOTOR + ["host/*"],
    "foundation/*": ["foundation/*"] + MOTOR_CEKIRDEK + DIL_ARAYUZU,
    "languages": ["foundation/*"] + MOTOR_CEKIRDEK,
    "languages/ayar": ["foundation/*", "languages", "engine/state"] + MOTOR_CEKIRDEK,
    "languages/ekran": ["foundation/*", "languages", "languages/ayar"] + MOTOR + EKRAN_KITI,
    "cloud/cizim": MANTIK + MOTOR + EKRAN_KITI,
    "cloud/mesaj_ekran": MANTIK + MOTOR + EKRAN_KITI,
    "cloud/kullanici_ekran": MANTIK + MOTOR + EKRAN_KITI,
    "cloud/*": MANTIK + MOTOR_CEKIRDEK,
    "eokul/veri": ["foundation/*"] + MOTOR_CEKIRDEK,
    "eokul/mobil": MANTIK + MOTOR + EKRAN_KITI,
    "eokul/secim": MANTIK + MOTOR + EKRAN_KITI,
    "eokul/giris": MANTIK + MOTOR + EKRAN_KITI + ["eokul/mobil", "eokul/secim", "eokul/web"],
    "plans/dagitim": MANTIK + MOTOR_CEKIRDEK,
    "reports/screens": MANTIK + MOTOR + EKRAN_KITI + KABUK_EKRANLARI + KAGIT_EKRANLARI,
    "reports/papers_ekran": MANTIK + MOTOR + EKRAN_KITI + ["records/liste"],
    "reports/*": MANTIK + MOTOR_CEKIRDEK,
    "help/kullanim": MANTIK + MOTOR_CEKIRDEK,
    "help/servis": MANTIK + MOTOR_CEKIRDEK,
    "help/sistem": MANTIK + MOTOR_CEKIRDEK,
    "shell/backup": MANTIK + MOTOR_CEKIRDEK,
    "shell/kullanim": MANTIK + MOTOR_CEKIRDEK,
    "shell/startup": MANTIK + MOTOR_CEKIRDEK,
    "shell/parts": MANTIK + MOTOR,
    "shell/files": MANTIK + MOTOR + EKRAN_KITI + KABUK_EKRANLARI,
    "shell/settings": MANTIK + MOTOR + EKRAN_KITI + KABUK_EKRANLARI + DIL_EKRANLARI,
    "shell/tours": MANTIK + MOTOR + EKRAN_KITI + KABUK_EKRANLARI,
    "shell/viewer": MANTIK + MOTOR + EKRAN_KITI + KABUK_EKRANLARI,
    "help/ekran": MANTIK + MOTOR + EKRAN_KITI,
    "records/eokul": MANTIK + MOTOR_CEKIRDEK + ["eokul/giris"],
    "records/excel": ["foundation/*", "languages", "reports/*"] + MOTOR_CEKIRDEK,
    "records/*": MANTIK + KAYIT_MANTIGI + MOTOR + EKRAN_KITI + KABUK_EKRANLARI + KAYIT_EKRANLARI,
    "plans/edit": MANTIK + MOTOR + EKRAN_KITI + RAPOR_EKRANLARI + ["records/liste", "records/teachers", "records/students"],
    "plans/manual": MANTIK + MOTOR + EKRAN_KITI,
    "plans/list": MANTIK + MOTOR + EKRAN_KITI + PLAN_EKRANLARI + RAPOR_EKRANLARI + ["records/liste"],
    "shell/main": MANTIK + MOTOR + EKRAN_KITI + KABUK_EKRANLARI + KOK + YARDIM_EKRANLARI + KAYIT_EKRANLARI + ["plans/list"] + HESAP_EKRANLARI,
    "shell/root": MANTIK + MOTOR + EKRAN_KITI + KABUK_EKRANLARI + KOK + YARDIM_EKRANLARI + KAYIT_EKRANLARI + HESAP_EKRANLARI + ["eokul/web_ekran"],
    # e-Okul's web routes: the session, page reading and fetch walks are logic
    # with controllers; their screens build on the screen kit.
    "eokul/web": MANTIK + MOTOR_CEKIRDEK + ["engine/state"],
    "eokul/web_ekran": MANTIK + MOTOR + EKRAN_KITI + ["eokul/web", "eokul/giris"],
    # The application's entry point starts the root element.
    "app": ["shell/root"],
}

# The folders whose sources are checked, relative to the source root, and
# the prefix their includes are written from.
KOKLER = [("app", ""), ("engine", "engine/"), ("host", "host/")]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def klasor(yol):
    """The feature folder of a path written from the include root."""
    parcalar = yol.split("/")
    if len(parcalar) <= 1:
        return None
    if len(parcalar) == 2:
        return parcalar[0]
    return "/".join(parcalar[:2])


def kural(kaynak):
    for kalip, izinler in TABLO.items():
        if fnmatch.fnmatchcase(kaynak, kalip):
            return izinler
    return None


def izinli(hedefKlasor, hedefYol, izinler):
    for izin in izinler:
        if izin.endswith(".h"):
            if hedefYol == izin:
                return True
        elif fnmatch.fnmatchcase(hedefKlasor, izin):
            return True
    return False


def mantikMi(kaynak):
    if any(fnmatch.fnmatchcase(kaynak, k) for k in RAPOR_EKRANLARI + KAGIT_EKRANLARI + MESAJ_EKRANLARI + HESAP_EKRANLARI):
        return False
    return any(fnmatch.fnmatchcase(kaynak, k) for k in MANTIK + DIL_MANTIGI + KAYIT_MANTIGI)


def denetle(kok, widgetBasliklari):
    """The layer faults of the sources under `kok`, one text each."""
    hatalar = []
    dosyaSayisi = 0
    for ustKlasor, onEk in KOKLER:
        taban = os.path.join(kok, ustKlasor)
        for dizin, _, dosyalar in os.walk(taban):
            for ad in sorted(dosyalar):
                if not ad.endswith((".h", ".cpp")):
                    continue
                yol = os.path.join(dizin, ad)
                goreli = onEk + os.path.relpath(yol, taban).replace(os.sep, "/")
                kaynak = klasor(goreli) or "app"
                izinler = kural(kaynak)
                dosyaSayisi += 1
                if izinler is None:
                    hatalar.append(f"{yol}: folder '{kaynak}' is not in the layer table")
                    continue
                with open(yol, encoding="utf-8", errors="replace") as f:
                    for satirNo, satir in enumerate(f, 1):
                        m = INCLUDE.match(satir)
                        if not m:
                            continue
                        tur, hedef = m.groups()
                        if tur == "<":
                            baslik = hedef.split("/")[-1]
                            if mantikMi(kaynak) and (hedef.startswith("QtWidgets/") or baslik in widgetBasliklari):
                                hatalar.append(f"{yol}:{satirNo}: logic folder '{kaynak}' includes the screen header <{hedef}>")
                            continue
                        if "/" not in hedef:
                            continue  # beside the file, or generated by moc
                        hedefKlasor = klasor(hedef)
                        if mantikMi(kaynak) and hedefKlasor in RAPOR_EKRANLARI + KAGIT_EKRANLARI + MESAJ_EKRANLARI + HESAP_EKRANLARI:
                            hatalar.append(f"{yol}:{satirNo}: logic folder '{kaynak}' includes the screen \"{hedef}\"")
                            continue
                        if hedefKlasor == kaynak or izinli(hedefKlasor, hedef, izinler):
                            continue
                        hatalar.append(f"{yol}:{satirNo}: '{kaynak}' may not include \"{hedef}\"")
    if dosyaSayisi == 0:
        hatalar.append(f"no sources found under {kok}")
    return hatalar, dosyaSayisi


def deneme():
    """The checker finds each kind of fault in a made-up tree, and only those."""
    dosyalar = {
        "app/foundation/db/Iyi.cpp": '#include "foundation/log/LogHelper.h"\n#include "languages/DilGenel.h"\n#include <QString>\n',
        "app/foundation/db/Kotu.cpp": '#include "shell/parts/Loader.h"\n#include "languages/DilHaritasi.h"\n',
        "app/reports/seating/Ekranli.cpp": '#include <QWidget>\n#include <QtWidgets/QLabel>\n#include "help/ekran/Asistan.h"\n',
        "app/help/ekran/Yardim.cpp": '#include "shell/parts/Tema.h"\n#include "shell/settings/AyarlarEkran.h"\n',
        "app/shell/settings/Ayar.cpp": '#include "help/ekran/KurulumEkran.h"\n#include "help/servis/YardimServis.h"\n',
        "app/shell/main/Ana.cpp": '#include "help/ekran/KurulumEkran.h"\n#include "shell/settings/AyarlarEkran.h"\n',
        "app/yeni/ozellik/Yeni.cpp": '#include "foundation/db/Veritabani.h"\n',
        "app/reports/papers_ekran/Ekran.cpp": '#include <QWidget>\n#include "shell/parts/Cerceve.h"\n#include "shell/settings/AyarlarEkran.h"\n',
        "app/reports/papers/Servis.cpp": '#include "reports/papers_ekran/Ekran.h"\n',
        "engine/state/Durum.cpp": '#include "foundation/log/LogHelper.h"\n#include "Durum.moc"\n',
    }
    beklenen = [
        "app/foundation/db/Kotu.cpp:1: 'foundation/db' may not include \"shell/parts/Loader.h\"",
        "app/foundation/db/Kotu.cpp:2: 'foundation/db' may not include \"languages/DilHaritasi.h\"",
        "app/help/ekran/Yardim.cpp:2: 'help/ekran' may not include \"shell/settings/AyarlarEkran.h\"",
        "app/reports/seating/Ekranli.cpp:1: logic folder 'reports/seating' includes the screen header <QWidget>",
        "app/reports/seating/Ekranli.cpp:2: logic folder 'reports/seating' includes the screen header <QtWidgets/QLabel>",
        "app/reports/seating/Ekranli.cpp:3: 'reports/seating' may not include \"help/ekran/Asistan.h\"",
        "app/shell/settings/Ayar.cpp:1: 'shell/settings' may not include \"help/ekran/KurulumEkran.h\"",
        "app/yeni/ozellik/Yeni.cpp: folder 'yeni/ozellik' is not in the layer table",
        "app/reports/papers_ekran/Ekran.cpp:3: 'reports/papers_ekran' may not include \"shell/settings/AyarlarEkran.h\"",
        "app/reports/papers/Servis.cpp:1: logic folder 'reports/papers' includes the screen \"reports/papers_ekran/Ekran.h\"",
        "engine/state/Durum.cpp:1: 'engine/state' may not include \"foundation/log/LogHelper.h\"",
    ]
    return OrnekAgac.dene(dosyalar, lambda kok: denetle(kok, {"QWidget", "QLabel"})[0], beklenen,
                          f"{len(beklenen)} made-up faults found, none else")


def main():
    if sys.argv[1:] == ["--deneme"]:
        return deneme()
    widgetBasliklari = set()
    if len(sys.argv) > 2 and os.path.isdir(sys.argv[2]):
        widgetBasliklari = set(os.listdir(sys.argv[2]))
    hatalar, dosyaSayisi = denetle(sys.argv[1], widgetBasliklari)
    for h in hatalar:
        print(h)
    print(f"{dosyaSayisi} files checked, {len(hatalar)} layer faults")
    return 1 if hatalar else 0


if __name__ == "__main__":
    sys.exit(main())
