// A system parameter: a named text value of tbParametro. PegarParametro reads one by name
// (one query per call, nothing cached). The parameters window edits a packet of all of
// them (AtualizarParametros) and saves the changed rows (SalvarParametros); the rules of
// its fields live here too, so they hold without a window.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class THistorico;

class TParametro : public TPadrao
{
public:
    TParametro() = default;

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }
    const QString& Valor() const { return FValor; }
    void setValor(const QString& valor) { FValor = valor; }

    // The value of the named parameter (names compared without case); a null value gives
    // an empty text. No such parameter: logged and raised as
    // "Parâmetro \"<name>\" não encontrado!".
    static QString PegarParametro(const QString& pNome);

    // Every parameter as cdParametro, nmParametro, vlParametro and vlAntigo (a copy of the
    // value that shows what changed), by code; the mail password unscrambled.
    static TDataPacket AtualizarParametros();
    // Saves, in one transaction, each row whose vlParametro differs from vlAntigo, with one
    // audit row per parameter under record code 0; a new default shelf life also replaces
    // the old default in suppliers and products. Everything is rolled back on an error.
    static void SalvarParametros(const TDataPacket& pParametros, THistorico& pHistorico);

    // The e-mail integration's recipients: cdEmail, nmEmail.
    static TDataPacket ListarDestinatarios();
    // Replaces all recipients with the packet's nmEmail values, all or nothing.
    static void SalvarDestinatarios(const TDataPacket& pDestinatarios);

    // ---- editing the packet of AtualizarParametros

    // The row of the named parameter (case ignored); raises "Parâmetro ... não encontrado!".
    static int LinhaDoParametro(const TDataPacket& pParametros, const QString& pNome);
    static QString ValorDoParametro(const TDataPacket& pParametros, const QString& pNome);
    static void DefinirValor(TDataPacket& pParametros, const QString& pNome, const QString& pValor);
    // The value as an integer; raises the conversion error when it is not one.
    static int ValorInteiro(const TDataPacket& pParametros, const QString& pNome);

    // What a number field shows and what its parameter stores after the field changed.
    struct TCampoNumerico
    {
        QString Texto;           // the field's text
        QString Valor;           // the value for the packet
        bool Selecionar = false; // the field's text replaced: select it
    };
    // Rules of the window's number fields: digits only (anything else raises "Valor
    // inválido!..."); emptied becomes "0"; the percentages stop at "100"; the SNGPC
    // confrontation takes 0 to 2 (above raises its help text); the beep SKU count stores
    // an integer and stays blank when emptied.
    static TCampoNumerico TratarCampoNumerico(const QString& pNome, const QString& pTexto);
    // Whether the parameter is one of the three percentages (at most 100).
    static bool Percentual(const QString& pNome);
    // "Padrões permitidos:\r0 - ...\r1 - ...\r2 - ..." of the SNGPC confrontation field.
    static QString AjudaSngpc();
    // "Identificação do CD": upper case, at most 12 characters.
    static QString TratarIdentificacaoCD(const QString& pTexto);

    // Stored values are at most this long (the update statement's parameter size).
    static constexpr int TamanhoMaximoValor = 50;
    static constexpr int TamanhoIdentificacaoCD = 12;

private:
    int FCodigo = 0;
    QString FNome;
    QString FValor;
};
