// Box types: the returnable boxes' dimensions, usable share, empty weight, capacity, seals
// and unit value. Type 0 is the manufacturer's closed case (no returnable box).
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"
#include "masterdata/uTStatusCadastro.h"

#include <QString>

#include <memory>

class THistorico;

// A box type's status (2: inactive).
class TCaixaTipoStatus : public TStatusCadastro
{
public:
    using TStatusCadastro::TStatusCadastro;

    // cdCaixaTipoStatus, nmCaixaTipoStatus of every status, by code.
    static TDataPacket ListarStatus();
};

class TCaixaTipo : public TPadrao
{
public:
    // A new type: code 0, an empty status.
    TCaixaTipo();
    ~TCaixaTipo() override;
    TCaixaTipo(const TCaixaTipo&) = delete;
    TCaixaTipo& operator=(const TCaixaTipo&) = delete;

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }
    // Dimensions in cm.
    int Altura() const { return FAltura; }
    void setAltura(int valor) { FAltura = valor; }
    int Largura() const { return FLargura; }
    void setLargura(int valor) { FLargura = valor; }
    int Comprimento() const { return FComprimento; }
    void setComprimento(int valor) { FComprimento = valor; }
    // cm³: the product of the dimensions, computed by the save.
    int Volume() const { return FVolume; }
    // Usable percentage of the volume (1 to 100).
    int Aproveitamento() const { return FAproveitamento; }
    void setAproveitamento(int valor) { FAproveitamento = valor; }
    // Empty box weight in g.
    int Peso() const { return FPeso; }
    void setPeso(int valor) { FPeso = valor; }
    int Capacidade() const { return FCapacidade; }
    void setCapacidade(int valor) { FCapacidade = valor; }
    int QtdLacre() const { return FQtdLacre; }
    void setQtdLacre(int valor) { FQtdLacre = valor; }
    double ValorUnitario() const { return FValorUnitario; }
    void setValorUnitario(double valor) { FValorUnitario = valor; }
    // Boxes of the type are tracked.
    bool Rastrear() const { return FRastrear; }
    void setRastrear(bool valor) { FRastrear = valor; }
    TCaixaTipoStatus& Status() const { return *FStatus; }
    // Keeps the new status (the one held before goes).
    void setStatus(std::unique_ptr<TCaixaTipoStatus> valor);

    // The type of that code; logs "[TCaixaTipo] Código do Tipo de Caixa não encontrado!"
    // and raises "Código do Tipo de Caixa não encontrado!" when there is none.
    static std::unique_ptr<TCaixaTipo> PegarTipoCaixa(int pCodigo);
    // cdCaixaTipo, nmCaixaTipo, cdCaixaTipoStatus, nmCaixaTipoStatus, qtCaixas (the type's
    // boxes without a withdrawal reason) of the types whose code, tracking flag and status
    // code match the texts as LIKE patterns and whose name contains the text (letter case
    // ignored; "%", "_" and "\" plain characters there). Blank texts match anything.
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pRastrear,
                                 const QString& pStatus);
    static int CalcularVolume(int pAltura, int pLargura, int pComprimento);

    // Refused (behind "[TCaixaTipo] ") with a usable percentage of 0 or less, a negative side
    // or sides whose product exceeds the volume column, or when set
    // inactive while an active route has it as default, one of its boxes is not withdrawn
    // or one of its volumes is not in transit, delivered or cancelled. Then, in one
    // transaction, inserts (code 0: the largest code plus one) or updates every column,
    // with the volume recomputed, and writes the audit row. A failure keeps the code held
    // before and is raised behind "[TCaixaTipo] ".
    void Salvar(THistorico& pHistorico);
    // Deletes the type with its audit row; a type that rows refer to is refused with
    // "Operação inválida!\rExistem vínculos que impedem a exclusão deste Tipo de Caixa.".
    static void Excluir(int pCodigo, THistorico& pHistorico);

private:
    int FCodigo = 0;
    QString FNome;
    int FAltura = 0;
    int FLargura = 0;
    int FComprimento = 0;
    int FVolume = 0;
    int FAproveitamento = 1;
    int FPeso = 0;
    int FCapacidade = 0;
    int FQtdLacre = 0;
    double FValorUnitario = 0;
    bool FRastrear = false;
    std::unique_ptr<TCaixaTipoStatus> FStatus;
};
