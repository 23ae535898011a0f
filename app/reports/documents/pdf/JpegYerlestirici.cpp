/*
 * Compresses images to JPEG and splices those bytes into a finished PDF in place of small marked
 * images. yerTutucu draws a marker image carrying a number; after the PDF is written, yerlestir
 * walks the cross-reference table, recognises the markers by their decompressed pixels and builds
 * a new body with nesneYaz. Object numbers stay the same, so references between objects still
 * hold, and only offsets are recomputed. The marker layout is shared by yerTutucu and sira, which
 * must change together.
 */
#include "reports/documents/pdf/JpegYerlestirici.h"

#include <QBuffer>
#include <QHash>
#include <algorithm>
#include <optional>

PdfJpeg PdfJpeg::yap(const QImage& resim, int kalite)
{
    PdfJpeg j;
    // A null image gives an empty result, for which isGecerli is false; a failed save below ends
    // the same way.
    if (resim.isNull())
        return j;
    const bool gri = resim.allGray();
    // Both target formats lack an alpha channel, which JPEG cannot store. Grayscale8 yields the
    // single channel that nesneYaz declares as DeviceGray.
    const QImage kaynak = resim.convertToFormat(gri ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    QBuffer tampon(&j.veri);
    tampon.open(QIODevice::WriteOnly);
    if (!kaynak.save(&tampon, "JPEG", kalite)) {
        j.veri.clear();
        return j;
    }
    j.boyut = kaynak.size();
    j.gri = gri;
    return j;
}

namespace JpegYerlestirici {

namespace {
constexpr QRgb kIsaret1 = 0xFF56524C;
constexpr QRgb kIsaret2 = 0xFF53414A;
constexpr int kYerTutucuBayt = 12; // 4 RGB pixels

// The number a stand-in's decompressed pixels carry, if they are one.
std::optional<int> sira(const QByteArray& pikseller)
{
    if (pikseller.size() != kYerTutucuBayt)
        return std::nullopt;
    const auto p = [&](int i) {
        const auto* b = reinterpret_cast<const uchar*>(pikseller.constData()) + 3 * i;
        return qRgb(b[0], b[1], b[2]);
    };
    // qRgb sets alpha to 0xFF, so the pixels can be compared with the marks as whole values.
    if (p(0) != kIsaret1 || p(1) != kIsaret2)
        return std::nullopt;
    const int n = int(p(2) & 0xFFFFFF);
    // The fourth pixel must be the complement of the third: number 5 is stored as 0x000005 and
    // 0xFFFFFA. An ordinary image that happens to begin with the marks is thus very unlikely to
    // pass.
    if (int(~p(3) & 0xFFFFFF) != n)
        return std::nullopt;
    return n;
}

// Reads a decimal number at `bas` after skipping spaces. Returns -1 when no digit follows; `son`
// is set, just past the last digit, only on success.
qsizetype sayi(const QByteArray& metin, qsizetype bas, qsizetype* son = nullptr)
{
    qsizetype i = bas;
    while (i < metin.size() && metin[i] == ' ')
        ++i;
    qsizetype j = i;
    while (j < metin.size() && metin[j] >= '0' && metin[j] <= '9')
        ++j;
    if (j == i)
        return -1;
    if (son)
        *son = j;
    return metin.mid(i, j - i).toLongLong();
}

struct Nesne
{
    // Both offsets stay 0 for a free entry, which is how the rebuild below skips it.
    qsizetype bas = 0;   // offset of "N 0 obj"
    qsizetype son = 0;   // just past "endobj\n"
    int jpeg = -1;       // the JPEG that replaces it, or -1
};

// Appends the image object straight to the new body: the JPEG bytes are
// copied once, not into an object first and then into the body.
void nesneYaz(QByteArray& hedef, int no, const PdfJpeg& j)
{
    // Length counts the JPEG bytes alone; the newline written before "endstream" is not part of
    // it.
    hedef += QByteArray::number(no) + " 0 obj\n<<\n/Type /XObject\n/Subtype /Image\n/Width "
             + QByteArray::number(j.boyut.width()) + "\n/Height " + QByteArray::number(j.boyut.height())
             + "\n/BitsPerComponent 8\n/ColorSpace " + (j.gri ? "/DeviceGray" : "/DeviceRGB") + "\n/Length "
             + QByteArray::number(j.veri.size()) + "\n/Filter /DCTDecode\n/Interpolate true\n>>\nstream\n";
    hedef += j.veri;
    hedef += "\nendstream\nendobj\n";
}
} // namespace

QImage yerTutucu(int no)
{
    QImage r(4, 1, QImage::Format_RGB32);
    r.setPixel(0, 0, kIsaret1);
    r.setPixel(1, 0, kIsaret2);
    // Only the low 24 bits of the number fit in a pixel, so numbers must stay below 16777216.
    r.setPixel(2, 0, 0xFF000000u | (uint(no) & 0xFFFFFF));
    r.setPixel(3, 0, 0xFF000000u | (~uint(no) & 0xFFFFFF));
    return r;
}

bool yerlestir(QByteArray& pdf, const QList<PdfJpeg>& jpegler)
{
    if (jpegler.isEmpty())
        return true;
    // The cross-reference table: "xref\n0 N\n" and N entries of 20 bytes.
    const qsizetype sx = pdf.lastIndexOf("startxref");
    if (sx < 0)
        return false;
    // Skips the 9 letters of "startxref" and its line end, which may be CR LF or a single
    // character.
    const qsizetype xref = sayi(pdf, sx + 9 + (pdf.mid(sx + 9, 1) == "\r" ? 1 : 0) + 1);
    // Accepts only a plain table whose first section starts at object 0; a cross-reference stream
    // is turned down here.
    if (xref <= 0 || !pdf.mid(xref).startsWith("xref\n0 "))
        return false;
    qsizetype satirSonu = 0;
    const qsizetype adet = sayi(pdf, xref + 7, &satirSonu);
    if (adet <= 1 || pdf.at(satirSonu) != '\n')
        return false;
    const qsizetype girdiler = satirSonu + 1;
    if (girdiler + adet * 20 > sx)
        return false;

    QList<Nesne> nesneler(adet);
    QList<bool> bulundu(jpegler.size(), false);
    // Object 0 heads the free list and has no body, so the walk starts at 1.
    for (qsizetype no = 1; no < adet; ++no) {
        const QByteArray girdi = pdf.mid(girdiler + no * 20, 20);
        // An entry is 10 offset digits, a space, 5 generation digits, a space, then the letter at
        // index 17: n for in use, f for free.
        if (girdi.at(17) != 'n')
            continue;
        Nesne& n = nesneler[no];
        n.bas = girdi.left(10).toLongLong();
        const QByteArray bas = QByteArray::number(no) + " 0 obj\n";
        // The offset must lead exactly to this object's own header, with generation 0. Anything
        // else means the layout is not understood, and the whole call gives up.
        if (n.bas <= 0 || n.bas >= xref || !pdf.mid(n.bas, bas.size()).startsWith(bas))
            return false;
        const qsizetype son = pdf.indexOf("endobj\n", n.bas);
        if (son < 0 || son > xref)
            return false;
        n.son = son + 7;
        // A stand-in: a 4 x 1 image compressed without loss.
        static const QByteArray kSozluk = "<<\n/Type /XObject\n/Subtype /Image\n/Width 4\n/Height 1\n";
        // A cheap test on the dictionary's first lines, so that ordinary objects are not
        // decompressed. A real 4 x 1 image passes it but fails in sira and is kept as it is.
        if (pdf.mid(n.bas + bas.size(), kSozluk.size()) != kSozluk)
            continue;
        const qsizetype akis = pdf.indexOf(">>\nstream\n", n.bas);
        const qsizetype akisSonu = pdf.indexOf("\nendstream", n.bas);
        if (akis < 0 || akisSonu < 0 || akis > n.son || akisSonu > n.son
            || !pdf.mid(n.bas, akis - n.bas).contains("/Filter /FlateDecode"))
            continue;
        // qUncompress expects the unpacked size as four big-endian bytes ahead of the zlib data,
        // which a PDF stream does not have; 12 matches kYerTutucuBayt.
        QByteArray sikisik("\0\0\0\x0C", 4);
        sikisik += pdf.mid(akis + 10, akisSonu - akis - 10);
        const std::optional<int> s = sira(qUncompress(sikisik));
        if (!s || *s < 0 || *s >= jpegler.size())
            continue;
        n.jpeg = *s;
        bulundu[*s] = true;
    }
    if (std::find(bulundu.begin(), bulundu.end(), false) != bulundu.end())
        return false;

    // The body again, objects in file order, each replaced one written anew.
    QList<qsizetype> sira;
    for (qsizetype no = 1; no < adet; ++no)
        if (nesneler[no].son > 0)
            sira.append(no);
    // Objects need not lie in the file in number order, and the copy below can only move forward.
    std::sort(sira.begin(), sira.end(), [&](qsizetype a, qsizetype b) { return nesneler[a].bas < nesneler[b].bas; });
    QByteArray yeni;
    qsizetype boyut = pdf.size();
    for (const PdfJpeg& j : jpegler)
        boyut += j.veri.size() + 256;   // the bytes and their object's header
    yeni.reserve(boyut + 4096);
    QList<qsizetype> yeniYer(adet, 0);
    qsizetype okunan = 0;
    for (qsizetype no : sira) {
        const Nesne& n = nesneler[no];
        // An object that begins inside the previous one cannot be copied in sequence. `pdf` is
        // still untouched at this point.
        if (n.bas < okunan)
            return false;
        // Copies whatever lies between objects, including the file header before the first one.
        yeni.append(pdf.constData() + okunan, n.bas - okunan);
        // Noted before the object is written, so it is the object's start. If an earlier image
        // grew by 5000 bytes, this offset is 5000 higher than the old one.
        yeniYer[no] = yeni.size();
        if (n.jpeg >= 0)
            nesneYaz(yeni, int(no), jpegler[n.jpeg]);
        else
            yeni.append(pdf.constData() + n.bas, n.son - n.bas);
        okunan = n.son;
    }
    yeni.append(pdf.constData() + okunan, xref - okunan);
    const qsizetype yeniXref = yeni.size();
    yeni.append(pdf.constData() + xref, girdiler - xref);
    for (qsizetype no = 0; no < adet; ++no) {
        const QByteArray girdi = pdf.mid(girdiler + no * 20, 20);
        if (no == 0 || girdi.at(17) != 'n')
            yeni += girdi;
        else
            yeni += QByteArray::number(yeniYer[no]).rightJustified(10, '0') + girdi.mid(10);
    }
    // The trailer can be copied as it is, because neither the object count nor any object number
    // has changed.
    yeni.append(pdf.constData() + girdiler + adet * 20, sx - (girdiler + adet * 20));
    yeni += "startxref\n" + QByteArray::number(yeniXref) + "\n%%EOF\n";
    // The caller's bytes are replaced only here, after the last check that can return false.
    pdf = std::move(yeni);
    return true;
}

} // namespace JpegYerlestirici
