#pragma once

#include <QByteArray>
#include <QString>

// Page 0 of a Jet 3 (Access 97) or Jet 4 (Access 2000/2003) database. Offsets are file offsets.
namespace DisenoEncabezadoJet {
constexpr int Firma = 0x04; // "Standard Jet DB" and a NUL
constexpr int Version = 0x14;
constexpr int InicioCifrado = 0x18; // block encoded with ClaveRc4EncabezadoJet
constexpr int PaginaCodigos = 0x3C;
constexpr int ClaveBaseDatos = 0x3E;
constexpr int Password = 0x42;
constexpr int FechaCreacion = 0x72; // Jet 4 only
} // namespace DisenoEncabezadoJet

constexpr int VersionJet3 = 0;
constexpr int VersionJet4 = 1;
inline constexpr char MagiaJet[] = "\x00\x01\x00\x00";
inline constexpr char FirmaJet[] = "Standard Jet DB";
inline constexpr char FirmaAce[] = "Standard ACE DB";
inline constexpr char ClaveRc4EncabezadoJet[] = "\xC7\xDA\x39\x6B";

struct TEncabezadoJet {
    int Version = VersionJet4;
    int TamanoPagina = 4096;
    qint64 Paginas = 0;
    quint16 PaginaCodigos = 0;
    quint32 ClaveBaseDatos = 0; // non-zero: every page n >= 1 is RC4-encoded
    double FechaCreacion = 0; // Jet 4 only
    QByteArray CampoPassword; // decoded; all zeros when the database has none
};

int TamanoPaginaJet(int version);
int LargoBloqueCifradoJet(int version);
int LargoCampoPasswordJet(int version);

// Jet 4 hides the password field once more under the creation date; XOR, so it both applies
// and removes the mask.
void AplicarMascaraFechaJet4(char* campo, int largo, double fechaCreacion);

// Checks the first page and the file size and decodes the header. `inicioArchivo` holds at
// least the first page when the file has one. Throws ErrorBaseDatos with the cause.
TEncabezadoJet LeerEncabezadoJet(const QByteArray& inicioArchivo, qint64 tamanoArchivo);
