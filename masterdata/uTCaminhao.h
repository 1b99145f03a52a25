// A truck of a carrier: plate, cargo-box dimensions, usable share and capacity. The object
// works in metres, m³ and kg; the table holds cm, cm³ and g.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>

class THistorico;
class TTransportadora;

// A truck's status (1 active, 2 inactive).
class TCaminhaoStatus : public TPadrao
{
public:
    TCaminhaoStatus() = default;
    TCaminhaoStatus(int codigo, const QString& nome) : FCodigo(codigo), FNome(nome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // cdCaminhaoStatus, nmCaminhaoStatus of every status, by code.
    static TDataPacket ListarStatus();

private:
    int FCodigo = 0;
    QString FNome;
};

class TCaminhao : public TPadrao
{
public:
    // A new truck: code 0, an empty status, no carrier, usable share 1 %.
    TCaminhao();
    ~TCaminhao() override;
    TCaminhao(const TCaminhao&) = delete;
    TCaminhao& operator=(const TCaminhao&) = delete;

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    // The description.
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }
    const QString& Placa() const { return FPlaca; }
    void setPlaca(const QString& valor) { FPlaca = valor; }
    // Metres.
    double Altura() const { return FAltura; }
    void setAltura(double valor) { FAltura = valor; }
    double Largura() const { return FLargura; }
    void setLargura(double valor) { FLargura = valor; }
    double Comprimento() const { return FComprimento; }
    void setComprimento(double valor) { FComprimento = valor; }
    // m³: the product of the dimensions, as read or as the last save computed it.
    double Volume() const { return FVolume; }
    // Usable percentage of the volume.
    int Aproveitamento() const { return FAproveitamento; }
    void setAproveitamento(int valor) { FAproveitamento = valor; }
    // kg.
    qint64 Capacidade() const { return FCapacidade; }
    void setCapacidade(qint64 valor) { FCapacidade = valor; }
    TCaminhaoStatus& Status() const { return *FStatus; }
    void setStatus(std::unique_ptr<TCaminhaoStatus> valor);
    int CodigoTransportadora() const { return FCodigoTransportadora; }
    // The carrier: loaded on first read when its code is above 0 (null otherwise).
    TTransportadora* getTransportadora();
    // Keeps the new carrier (the one held before goes) and takes its code (0 when none).
    void setTransportadora(std::unique_ptr<TTransportadora> valor);

    static double CalcularVolume(double pAltura, double pLargura, double pComprimento);

    // The truck of that code; logs "[TCaminhao] Código do Caminhão não encontrado!" and
    // raises "Código do Caminhão não encontrado!" when there is none.
    static std::unique_ptr<TCaminhao> PegarCaminhao(int pCodigo);
    // cdCaminhao, nmCaminhao, Placa, Volume (the usable volume in cm³: volume × usable
    // percentage / 100, in whole numbers), Capacidade (g), cdCaminhaoStatus,
    // nmCaminhaoStatus, cdTransportadora, nmTransportadora of the trucks whose code, status
    // and carrier are the texts and whose description and plate contain the texts (letter
    // case ignored), by description. Blank texts match anything; "%", "_" and "\" are plain
    // characters.
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pPlaca,
                                 const QString& pStatus, const QString& pCodigoTransportadora);

    // Refused (behind "[TCaminhao] "), in this order: no carrier ("Informe a
    // Transportadora!"), a usable share of 0 or less, a negative capacity, status 2 while
    // the truck is the default of an active route or on a load not yet delivered, and a
    // plate holding a digit that another truck has. Then the volume is recomputed and, in
    // one transaction, the truck is inserted (code 0: the largest code plus one) or updated
    // with the audit row. A failure keeps the code held before and is raised behind
    // "[TCaminhao] ".
    void Salvar(THistorico& pHistorico);
    // Deletes the truck with its audit row; a truck that rows refer to is refused with
    // "Operação inválida!\rExistem vínculos que impedem a exclusão deste caminhão.".
    static void Excluir(int pCodigo, THistorico& pHistorico);

    // The plate as stored: trimmed, upper case, without the blanks of the entry mask.
    static QString PlacaNormalizada(const QString& pPlaca);

private:
    int FCodigo = 0;
    QString FNome;
    QString FPlaca;
    double FAltura = 0;
    double FLargura = 0;
    double FComprimento = 0;
    double FVolume = 0;
    int FAproveitamento = 1;
    qint64 FCapacidade = 0;
    std::unique_ptr<TCaminhaoStatus> FStatus;
    int FCodigoTransportadora = 0;
    std::unique_ptr<TTransportadora> FTransportadora;
};
