// The warehouse of the outbound tests: one sector with a picking address, a pallet address
// and the waiting-area address "99999999"; two products with lots; routes and clients; and
// orders, volumes and their rows written straight into the tables, on a database with every
// registered data module.
#pragma once

#include "frame/core/uException.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "masterdata/apoio_cliente.h"
#include "masterdata/uStatusCarga.h"
#include "masterdata/uStatusSaida.h"
#include "outbound/uTSaidaVolume.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"

#include <QDateTime>

#include <memory>

namespace wmstest {

class Saidas : public Parceiros
{
public:
    explicit Saidas(const TConexao& conexao) : Parceiros(conexao) {}

    // An address of a level (level "00": picking, type 1; another: pallet, type 2).
    int EnderecoNoNivel(const QString& codigo, int setor, const QString& nivel) const
    {
        Executar(QStringLiteral("INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) "
                                "VALUES (:l, :s, 1, 0, :n, '00')"),
                 {codigo, setor, nivel});
        return CodigoDe(codigo);
    }
    void Saida(qint64 codigo, int cliente, const QDateTime& data, int tipo = 1,
               int status = ::CodigoDe(StatusSaida::Aberta), const QVariant& documento = QVariant(),
               const QVariant& carga = QVariant()) const
    {
        Executar(
            QStringLiteral("INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, "
                           "cdCliente, cdCarga) VALUES (:c, :d, :n, :t, :s, :cl, :ca)"),
            {codigo, data, documento, tipo, status, cliente, carga});
    }
    void SaidaProduto(qint64 saida, qint64 produto, int quantidade, int embalagem = 1) const
    {
        Executar(QStringLiteral("INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) "
                                "VALUES (:s, :p, :q, :e)"),
                 {saida, produto, quantidade, embalagem});
    }
    void Volume(qint64 codigo, qint64 saida, int numero, int status, int caixaTipo = 0,
                const QVariant& caixa = QVariant()) const
    {
        Executar(QStringLiteral("INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, "
                                "cdVolumeStatus, cdCaixa) VALUES (:v, :s, :n, :t, :st, :c)"),
                 {codigo, saida, numero, caixaTipo, status, caixa});
    }
    void VolumeProduto(qint64 volume, qint64 produto, int solicitada, int atendida, int embalagem = 1) const
    {
        Executar(QStringLiteral("INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, "
                                "qtAtendida, qtEmbalagem) VALUES (:v, :p, :s, :a, :e)"),
                 {volume, produto, solicitada, atendida, embalagem});
    }
    void VolumeLote(qint64 volume, int lote, int tipo, int endereco, int solicitada, int atendida) const
    {
        Executar(QStringLiteral("INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                                "qtSolicitada, qtAtendida) VALUES (:v, :l, :t, :e, :s, :a)"),
                 {volume, lote, tipo, endereco > 0 ? QVariant(endereco) : QVariant(), solicitada, atendida});
    }
    void Historico(qint64 volume, int status, int usuario, const QDateTime& quando) const
    {
        Executar(QStringLiteral("INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, "
                                "DataHora) VALUES (:v, :s, :u, :d)"),
                 {volume, status, usuario, quando});
    }
    void Caixa(qint64 codigo, int tipo, int status) const
    {
        Executar(
            QStringLiteral("INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus) VALUES (:c, :t, :s)"),
            {codigo, tipo, status});
    }
    // A returnable box type with its empty volume (cm³) and weight (g).
    void CaixaTipo(int codigo, const QString& nome, int volume, int peso) const
    {
        Executar(
            QStringLiteral("INSERT INTO tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo, Altura, "
                           "Largura, Comprimento, Volume, Aproveitamento, Peso, Capacidade, qtLacre, "
                           "vlUnitario, Rastrear) VALUES (:c, 1, :n, 1, 1, 1, :v, 100, :p, 0, 0, 0, 0)"),
            {codigo, nome, volume, peso});
    }
    // A load of route 4 with a driver and a truck of their own.
    void Carga(int codigo, int status = ::CodigoDe(StatusCarga::Aguardando)) const
    {
        if (Valor(QStringLiteral("SELECT COUNT(*) FROM tbTransportadora")).toInt() == 0) {
            Executar(QStringLiteral("INSERT INTO tbTransportadora (cdTransportadora, nmTransportadora, "
                                    "cdTransportadoraStatus) VALUES (1, 'TRANSPORTES', 1)"));
            Executar(QStringLiteral("INSERT INTO tbTransportadoraMotorista (cdMotorista, cdTransportadora, "
                                    "nmMotorista, cdMotoristaStatus) VALUES (1, 1, 'JOSE', 1)"));
            Executar(
                QStringLiteral("INSERT INTO tbTransportadoraCaminhao (cdCaminhao, cdTransportadora, "
                               "nmCaminhao, Placa, cdCaminhaoStatus) VALUES (1, 1, 'BAU', 'ABC1234', 1)"));
        }
        Executar(
            QStringLiteral("INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, "
                           "dtInicial, dtFinal) VALUES (:c, :s, 4, 1, 1, '2024-03-01', '2024-03-31')"),
            {codigo, status});
    }
    void Parametro(const QString& nome, const QString& valor) const
    {
        Executar(QStringLiteral("UPDATE tbParametro SET vlParametro = :v WHERE nmParametro = :n"),
                 {valor, nome});
    }
    int StatusDaSaida(qint64 saida) const
    {
        return Valor(QStringLiteral("SELECT cdSaidaStatus FROM tbSaida WHERE cdSaida = :s"), {saida}).toInt();
    }
    int StatusDoVolume(qint64 volume) const
    {
        return Valor(QStringLiteral("SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = :v"), {volume})
            .toInt();
    }
    // Waiting-area stock of a lot with its entry time.
    void Espera(int lote, int quantidade, const QDateTime& entrada) const
    {
        Executar(
            QStringLiteral("INSERT INTO tbEstoqueEspera (cdLote, qtLote, dtEntrada) VALUES (:l, :q, :d)"),
            {lote, quantidade, entrada});
    }
    // A reservation of a lot at a kind and address (0: none) for a reason and record.
    void Reserva(int tipo, int endereco, int lote, int quantidade, int motivo, qint64 registro) const
    {
        Executar(
            QStringLiteral("INSERT INTO tbEstoqueReserva (cdEstoqueTipo, cdEndereco, cdLote, qtReservada, "
                           "cdReservaMotivo, cdRegistro) VALUES (:t, :e, :l, :q, :m, :r)"),
            {tipo, endereco > 0 ? QVariant(endereco) : QVariant(), lote, quantidade, motivo, registro});
    }
};

// Sector 2 with picking address A ("010100001"), pallet address B ("010102001") and the
// waiting area W; products 1 (weight 250 g, volume 1000 cm³, cases of 12) and 2 (100 g,
// 500 cm³, cases of 6) with lots 11 and 12 of product 1 and 21 of product 2; route 4
// "ROTA NORTE" with client 15 and client 16 without route.
class BancoSaidas : public BancoComModulos
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        S = std::make_unique<Saidas>(Conexao());
        S->Setor(2, QStringLiteral("MEDICAMENTOS"));
        A = S->EnderecoNoNivel(QStringLiteral("010100001"), 2, QStringLiteral("00"));
        B = S->EnderecoNoNivel(QStringLiteral("010102001"), 2, QStringLiteral("02"));
        W = S->CodigoDe(QStringLiteral("99999999"));
        S->Produto(1, QStringLiteral("DIPIRONA"), A);
        S->Produto(2, QStringLiteral("PARACETAMOL"), 0);
        S->Executar(QStringLiteral("UPDATE tbProduto SET Peso = 250, Volume = 1000, Embalagem = 12 "
                                   "WHERE cdProduto = 1"));
        S->Executar(QStringLiteral("UPDATE tbProduto SET Peso = 100, Volume = 500, Embalagem = 6 "
                                   "WHERE cdProduto = 2"));
        S->Lote(11, 1, QStringLiteral("L11"), QDate(2024, 1, 1), QDate(2026, 1, 1));
        S->Lote(12, 1, QStringLiteral("L12"), QDate(2024, 1, 1), QDate(2026, 6, 1));
        S->Lote(21, 2, QStringLiteral("L21"), QDate(2024, 1, 1), QDate(2027, 1, 1));
        S->Rota(4, QStringLiteral("ROTA NORTE"));
        S->Cliente(15, QStringLiteral("FARMÁCIA CENTRAL"), 4);
        S->Cliente(16, QStringLiteral("DROGARIA MODELO"), QVariant());
        // The waits after a failed status change are counted instead of slept.
        TSaidaVolume::DefinirEspera([this](int ms) { Esperas << ms; });
    }
    void TearDown() override
    {
        TSaidaVolume::DefinirEspera({});
        S.reset();
        BancoComModulos::TearDown();
    }

    THistorico Historico() const { return HistoricoDeTeste(Funcao::SaidasVolumes); }

    std::unique_ptr<Saidas> S;
    int A = 0;
    int B = 0;
    int W = 0;
    QList<int> Esperas;
};

} // namespace wmstest
