#pragma once

#include <QString>

// The private folders of one test program. TestMain sets HOME and the XDG
// folders to a fresh temporary directory before Qt starts, so the
// application-support, documents and temporary folders the program computes
// with QStandardPaths all lie inside it and vanish with it.
namespace TestOrtam {

// The temporary home folder of this test program.
QString ev();

// The source tree (for fixtures) and the built data folder (assets, config).
QString kaynakKlasoru();
QString veriKlasoru();

// A fixture under tests/, e.g. fixture("reports/ornek.xlsx").
QString fixture(const QString& yol);

} // namespace TestOrtam
