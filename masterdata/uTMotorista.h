// A driver of a carrier, with a CPF and telephone numbers.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>

class THistorico;
class TTransportadora;

// A driver's status (1 active, 2 inactive).
class TMotoristaStatus : public TPadrao
{
public:
    TMotoristaStatus() = default;
    TMotoristaStatus(int codigo, const QString& nome) : FCodigo(codigo), FNome(nome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // cdMotoristaStatus, nmMotoristaStatus of every status, by code.
    static TDataPacket ListarStatus();

private:
    int FCodigo = 0;
    QString FNome;
};

class TMotorista : public TPadrao
{
public:
    // The CPF stored for a driver without one.
    static QString SemCPF() { return QStringLiteral("000.000.000-00"); }

    // A new driver: code 0, no CPF, an empty status, no carrier.
    TMotorista();
    ~TMotorista() override;
    TMotorista(const TMotorista&) = delete;
    TMotorista& operator=(const TMotorista&) = delete;

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }
    const QString& CPF() const { return FCPF; }
    void setCPF(const QString& valor) { FCPF = valor; }
    TMotoristaStatus& Status() const { return *FStatus; }
    void setStatus(std::unique_ptr<TMotoristaStatus> valor);
    int CodigoTransportadora() const { return FCodigoTransportadora; }
    // The carrier: loaded on first read when its code is above 0 (null otherwise).
    TTransportadora* getTransportadora();
    // Keeps the new carrier (the one held before goes) and takes its code (0 when none).
    void setTransportadora(std::unique_ptr<TTransportadora> valor);

    // The driver of that code; logs "[TMotorista] Código do Motorista não encontrado!" and
    // raises "Código do Motorista não encontrado!" when there is none.
    static std::unique_ptr<TMotorista> PegarMotorista(int pCodigo);
    // cdMotorista, nmMotorista, CPF, cdMotoristaStatus, nmMotoristaStatus, cdTransportadora,
    // nmTransportadora of the drivers whose code, CPF, status and carrier are the texts and
    // whose name contains the text (letter case ignored), by name. Blank texts match
    // anything; "%", "_" and "\" are plain characters.
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pCPF,
                                 const QString& pStatus, const QString& pCodigoTransportadora);
    // Telefone, Observacao of the driver's telephones, by number.
    TDataPacket ListarTelefones() const;

    // Refused (behind "[TMotorista] "): status 2 while the driver is the default of an active
    // route or is on a load not yet delivered; a CPF whose digits are not a valid CPF
    // ("O CPF digitado é inválido!"); a CPF another driver has. A CPF without digits, or with
    // only zeros, is no CPF ("000.000.000-00"). Then, in one transaction: the driver
    // (inserted with the largest code plus one when its code is 0), its telephones rewritten
    // from pTelefones (Telefone, Observacao) and the audit row. A failure keeps the code held
    // before and is raised behind "[TMotorista] ".
    void Salvar(const TDataPacket& pTelefones, THistorico& pHistorico);
    // Deletes the driver, its telephones and its audit row in one transaction; a driver that
    // rows refer to is refused with "Operação inválida!\rExistem vínculos que impedem a
    // exclusão deste motorista.".
    static void Excluir(int pCodigo, THistorico& pHistorico);

    // The CPF as stored: "ddd.ddd.ddd-dd" from its digits, SemCPF when it has none or only
    // zeros; any other text is kept as it is (and refused by the save).
    static QString CPFNormalizado(const QString& pCPF);

private:
    int FCodigo = 0;
    QString FNome;
    QString FCPF;
    std::unique_ptr<TMotoristaStatus> FStatus;
    int FCodigoTransportadora = 0;
    std::unique_ptr<TTransportadora> FTransportadora;
};
