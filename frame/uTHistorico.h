// The audit record: who changed which record under which function, when, from which
// workstation and program. Salvar inserts it inside the caller's open transaction, so
// the change and its history row are committed or rolled back together.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QDateTime>
#include <QString>

class THistorico : public TPadrao
{
public:
    THistorico() = default;

    // The history key; never read back after an insert.
    int Codigo() const { return FCodigo; }

    int CodigoUsuario() const { return FCodigoUsuario; }
    void setCodigoUsuario(int valor) { FCodigoUsuario = valor; }
    int CodigoFuncao() const { return FCodigoFuncao; }
    void setCodigoFuncao(int valor) { FCodigoFuncao = valor; }
    qint64 CodigoRegistro() const { return FCodigoRegistro; }
    void setCodigoRegistro(qint64 valor) { FCodigoRegistro = valor; }
    // An invalid (null) date-time means "the server's time at insertion".
    const QDateTime& DataHora() const { return FDataHora; }
    void setDataHora(const QDateTime& valor) { FDataHora = valor; }
    const QString& Estacao() const { return FEstacao; }
    void setEstacao(const QString& valor) { FEstacao = valor; }
    const QString& Modulo() const { return FModulo; }
    void setModulo(const QString& valor) { FModulo = valor; }
    const QString& Versao() const { return FVersao; }
    void setVersao(const QString& valor) { FVersao = valor; }
    const QString& Observacao() const { return FObservacao; }
    void setObservacao(const QString& valor) { FObservacao = valor; }

    // Inserts the row on the main connection; it neither begins nor commits a transaction.
    void Salvar();

    // The history of one record under one function, newest first: DataHora, nmUsuario,
    // Observacao, Estacao, Modulo, Versao.
    static TDataPacket Pesquisar(qint64 pCodigoFuncao, qint64 pCodigoRegistro);
    // cdFuncao and nmFuncao of the functions that keep a history, by name.
    static TDataPacket ListarFuncoes();

private:
    int FCodigo = 0;
    int FCodigoUsuario = 0;
    int FCodigoFuncao = 0;
    qint64 FCodigoRegistro = 0;
    QDateTime FDataHora;
    QString FEstacao;
    QString FModulo;
    QString FVersao;
    QString FObservacao;
};
