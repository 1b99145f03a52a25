// The period of the outbound reports and indicators: two date texts typed as the
// workstation writes dates (dd/mm/yyyy, two-digit years accepted), checked and turned into
// the bounds the queries compare with: the start day from its beginning, the end day to 23:59:59.
#pragma once

#include <QDate>
#include <QString>

// "yyyy-mm-dd" (the start of the day, a row stored without a time included) /
// "yyyy-mm-dd 23:59:59" of the day.
QString InicioDoDia(const QDate& pData);
QString FimDoDia(const QDate& pData);

struct TPeriodo
{
    QDate DataInicial;
    QDate DataFinal;
    // The bounds as the queries take them.
    QString Inicio() const { return InicioDoDia(DataInicial); }
    QString Fim() const { return FimDoDia(DataFinal); }
};

// Raises "Data Inicial inválida!" / "Data Final inválida!" for a text that is no date, and
// "Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final" for an end before
// the start.
TPeriodo LerPeriodo(const QString& pDataInicial, const QString& pDataFinal);

// The message of an end before the start.
QString MensagemDatasInvertidas();
