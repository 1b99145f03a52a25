// Rows of outbound orders for the error and indicator tests, written straight into the
// tables: clients, orders with their ordered lines, volumes with their product and lot
// lines, and the volumes' status history; on top of the products and layout of the
// master-data tests.
#pragma once

#include "../masterdata/apoio_produto.h"

#include "frame/core/uException.h"
#include "masterdata/uStatusSaida.h"
#include "support/uErroTeste.h"

#include <QDateTime>

#include <functional>

namespace wmstest {

class Saidas : public Produtos
{
public:
    explicit Saidas(const TConexao& conexao) : Produtos(conexao) {}

    void Usuario(int codigo, const QString& nome) const
    {
        Executar(
            QStringLiteral("INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) "
                           "VALUES (:c, 2, :n, '', 1)"),
            {codigo, nome});
    }
    void Rota(int codigo, const QString& nome) const
    {
        Executar(QStringLiteral("INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo) "
                                "VALUES (:c, :n, 1, 0)"),
                 {codigo, nome});
    }
    void Cliente(int codigo, const QString& nome, int rota = 0) const
    {
        Executar(QStringLiteral("INSERT INTO tbCliente (cdCliente, nmCliente, cdRota) VALUES (:c, :n, :r)"),
                 {codigo, nome, rota});
    }
    // An order of the client dated then (status 1, type 1 unless given).
    void Saida(qint64 codigo, const QDateTime& data, int cliente,
               int status = ::CodigoDe(StatusSaida::Aberta), int tipo = 1) const
    {
        Executar(
            QStringLiteral("INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, "
                           "cdSaidaStatus, cdCliente) VALUES (:c, :d, :n, :t, :s, :cl)"),
            {codigo, data, QString(QStringLiteral("NF") + QString::number(codigo)), tipo, status, cliente});
    }
    void Pedido(qint64 saida, qint64 produto, int solicitada) const
    {
        Executar(QStringLiteral("INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada) "
                                "VALUES (:s, :p, :q)"),
                 {saida, produto, solicitada});
    }
    // A volume of the order; box type 0 is a closed manufacturer case, any other a
    // returnable box (the type is made when missing).
    void Volume(qint64 codigo, qint64 saida, int numero, int status, int caixaTipo = 0) const
    {
        if (Valor(QStringLiteral("SELECT COUNT(*) FROM tbCaixaTipo WHERE cdCaixaTipo = :t"), {caixaTipo})
                .toInt() == 0)
            Executar(QStringLiteral("INSERT INTO tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo) "
                                    "VALUES (:t, 1, :n)"),
                     {caixaTipo, QString(QStringLiteral("CAIXA ") + QString::number(caixaTipo))});
        Executar(QStringLiteral("INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, "
                                "cdVolumeStatus) VALUES (:c, :s, :n, :t, :st)"),
                 {codigo, saida, numero, caixaTipo, status});
    }
    void VolumeProduto(qint64 volume, qint64 produto, int solicitada, int atendida) const
    {
        Executar(QStringLiteral("INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, "
                                "qtAtendida) VALUES (:v, :p, :s, :a)"),
                 {volume, produto, solicitada, atendida});
    }
    // A lot line of the volume at the address (0: none).
    void VolumeLote(qint64 volume, int lote, int endereco, int solicitada, int atendida) const
    {
        Executar(QStringLiteral("INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                                "qtSolicitada, qtAtendida) VALUES (:v, :l, 4, :e, :s, :a)"),
                 {volume, lote, endereco > 0 ? QVariant(endereco) : QVariant(), solicitada, atendida});
    }
    void Historico(qint64 volume, int status, int usuario, const QDateTime& quando) const
    {
        Executar(QStringLiteral("INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, "
                                "DataHora) VALUES (:v, :s, :u, :d)"),
                 {volume, status, usuario, quando});
    }
    // A lot of the product without dates.
    void LoteSimples(int codigo, qint64 produto) const
    {
        Executar(QStringLiteral("INSERT INTO tbLote (CdLote, cdProduto, nmLote) VALUES (:l, :p, :n)"),
                 {codigo, produto, QString(QStringLiteral("L") + QString::number(codigo))});
    }
};

// The rows of a packet as "a|b|c" texts (dates as yyyy-MM-dd), in the packet's order.
inline QStringList LinhasDoPacote(const TDataPacket& pacote, const QStringList& campos)
{
    QStringList linhas;
    for (int i = 0; i < pacote.RecordCount(); ++i) {
        QStringList valores;
        for (const QString& campo : campos) {
            const QVariant v = pacote.Value(i, campo);
            if (v.typeId() == QMetaType::QDate)
                valores << v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
            else if (v.typeId() == QMetaType::QDateTime)
                valores << v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            else
                valores << v.toString();
        }
        linhas << valores.join(u'|');
    }
    return linhas;
}

} // namespace wmstest
