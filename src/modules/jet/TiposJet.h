#pragma once

// Column type codes of a Jet table definition.
enum TTipoColumnaJet : int {
    TipoJetBooleano = 0x01,
    TipoJetByte = 0x02,
    TipoJetEntero = 0x03,
    TipoJetLargo = 0x04,
    TipoJetMoneda = 0x05,
    TipoJetSimple = 0x06,
    TipoJetDoble = 0x07,
    TipoJetFecha = 0x08,
    TipoJetBinario = 0x09,
    TipoJetTexto = 0x0A,
    TipoJetOle = 0x0B,
    TipoJetMemo = 0x0C,
    TipoJetGuid = 0x0F,
    TipoJetNumerico = 0x10,
};
