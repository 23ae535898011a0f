/*
 * Turns the two tutorial requests into JSON bytes: each getJson lists its fields as key and value
 * pairs, and yaz writes the resulting object.
 */
#include "help/sistem/OgreticiKontrolTalepDto.h"

#include "foundation/util/JsonDeger.h"

QByteArray OgreticiKontrolTalepDto::getJson() const
{
    // The pairs stand in the order the header promises for the text.
    return JsonDeger::nesne({{JsonAnahtar::sonKontrol, sonKontrol},
                             {JsonAnahtar::uygulamaId, uygulamaId},
                             {JsonAnahtar::platform, platform},
                             {JsonAnahtar::dil, dil},
                             {JsonAnahtar::surum, surum}})
        .yaz();
}

QByteArray OgreticiResimDosyaDto::getJson() const
{
    return JsonDeger::nesne({{JsonAnahtar::uid, uid}, {JsonAnahtar::dil, dil}}).yaz();
}
