// Logistic data for addresses: named records of a weight limit and the inner dimensions of a
// storage place, with an order number and a flag that asks for a check of the product's weight.
// Nothing else in the system reads them.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>
#include <optional>

class THistorico;

class TEnderecoLogistico : public TPadrao
{
public:
    // A new record: code 0, active.
    TEnderecoLogistico();
    TEnderecoLogistico(int cCodigo, int cSequencia, const QString& cDescricao, int cPeso, int cAltura,
                       int cLargura, int cComprimento, qint64 cVolume, bool cValidaPeso, bool cStatus);

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    // The order of the record.
    int Sequencia() const { return FSequencia; }
    void setSequencia(int valor) { FSequencia = valor; }
    const QString& Descricao() const { return FDescricao; }
    void setDescricao(const QString& valor) { FDescricao = valor; }
    // Weight limit in grams.
    int Peso() const { return FPeso; }
    void setPeso(int valor) { FPeso = valor; }
    // Whether the product's weight is to be checked.
    bool ValidaPeso() const { return FValidaPeso; }
    void setValidaPeso(bool valor) { FValidaPeso = valor; }
    // Inner dimensions in cm.
    int Altura() const { return FAltura; }
    void setAltura(int valor) { FAltura = valor; }
    int Largura() const { return FLargura; }
    void setLargura(int valor) { FLargura = valor; }
    int Comprimento() const { return FComprimento; }
    void setComprimento(int valor) { FComprimento = valor; }
    // Height × width × length in cm3; not stored.
    qint64 Volume() const { return FVolume; }
    void setVolume(qint64 valor) { FVolume = valor; }
    // Active; a new record is always stored active, an update writes this value.
    bool Status() const { return FStatus; }
    void setStatus(bool valor) { FStatus = valor; }

    // Every column of the records whose code is pCodigo (0: any code) and whose description
    // matches the LIKE pattern pDescricao (escape "\", case ignored; empty: any), by code.
    static TDataPacket Lista(int pCodigo, const QString& pDescricao);
    // The record the search finds first, with its status and volume; logs
    // "[TEnderecoLogistico] Dados Logístico não encontrado!" and raises
    // "Dados Logístico não encontrado!" when there is none. Code 0 with an empty description
    // would match every record: it names none.
    static std::unique_ptr<TEnderecoLogistico> Pesquisar(int pCodigo, const QString& pDescricao = {});

    // Refuses a record without description or with a sequence of 0 or less (the messages of
    // ValidarDados), then, in one transaction, inserts (code 0: the largest code plus two, 1
    // for the first, stored active) or updates every column of the record, and writes the
    // audit row with its code, which the object takes. A failure rolls back, keeps the code
    // held before and is raised behind the class name.
    void Salvar(THistorico& pHistorico);
    // Deletes the record with its audit row in one transaction. Any failure (nothing deleted
    // included) rolls back and raises
    // "Erro na operação!\rNão foi possível exluir o os Dados logístico de Endereços!".
    static void Excluir(int pCodigo, THistorico& pHistorico);
    // Raises, behind the class name, "Informe uma descrição(Nome) para os Dados Logístico."
    // for a blank description, a refusal for one longer than its column, and "Informe
    // Sequência para os Dados Logístico." for a sequence of 0 or less.
    void ValidarDados() const;

    // A number typed in one of the window's number fields: "." and "," (thousands
    // separators) removed, then read as a whole number ("1.500" is 1500); blank or no number
    // is 0. A number beyond the integer range is refused, naming pCampo, behind the class name.
    static int NumeroDoTexto(const QString& pTexto, const QString& pCampo);
    // The same without the refusal: no value for a number beyond the integer range.
    static std::optional<int> LerNumero(const QString& pTexto);
    // A code typed in the code field: blank or no number is 0 (which names no record).
    static int CodigoDoTexto(const QString& pTexto);
    // The code the search dialog's "Código" lists by: the text as a whole number; letters or a
    // number beyond the integer range are refused with "Código inválido!" behind the class name.
    static int CodigoDaPesquisa(const QString& pTexto);
    // The pattern the search dialog's "Descrição" lists by: the text anywhere inside the
    // description ("%", "_" and "\" plain).
    static QString FiltroDescricao(const QString& pTexto);
    // Height × width × length in cm3; no value when the product exceeds a 64-bit integer.
    static std::optional<qint64> CalcularVolume(int pAltura, int pLargura, int pComprimento);

    // The longest description the table holds.
    static constexpr int TamanhoDescricao = 40;

private:
    int FCodigo = 0;
    int FSequencia = 0;
    QString FDescricao;
    int FPeso = 0;
    bool FValidaPeso = false;
    int FAltura = 0;
    int FLargura = 0;
    int FComprimento = 0;
    qint64 FVolume = 0;
    bool FStatus = true;
};
