// Data module of the audit history: the insert of one history row (on the main
// connection, so inside whatever transaction the caller has open) and the two lists.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QDateTime>
#include <QString>

class TdmHistorico;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmHistorico* dmHistorico;

class TdmHistorico : public TDataModule<TdmHistorico, &dmHistorico>
{
public:
    static constexpr char16_t Descricao[] = u"do histórico";

    // Needs dmPrincipal: the queries run on its connection.
    TdmHistorico();

    // Inserts one row; an invalid DataHora takes the server's time to the millisecond, a
    // valid one is stored to the minute. Texts longer than 255 characters are cut to their first 255.
    void Inserir(int cdUsuario, int cdFuncao, qint64 cdRegistro, const QDateTime& DataHora,
                 const QString& Observacao, const QString& Estacao, const QString& Modulo,
                 const QString& Versao);

    // DataHora, nmUsuario, Observacao, Estacao, Modulo, Versao of one record under one
    // function, newest first; rows of users that no longer exist are left out.
    TDataPacket Pesquisar(qint64 pCodigoFuncao, qint64 pCodigoRegistro);
    // cdFuncao, nmFuncao of the functions that keep a history, by name.
    TDataPacket ListarFuncoes();

private:
    TQuery qryInserir;
    TQuery qryPesquisar;
    TQuery qryListarFuncoes;
};
