#include "frame/uPeriodo.h"

#include "frame/core/uException.h"
#include "frame/uFuncoes.h"

using namespace Qt::StringLiterals;

QString InicioDoDia(const QDate& pData)
{
    // The bare day: as a timestamp it is midnight, and as text (SQLite keeps dates as text) it
    // sorts before every time of that day and also matches a row stored without a time.
    return pData.toString(u"yyyy-MM-dd"_s);
}

QString FimDoDia(const QDate& pData)
{
    return pData.toString(u"yyyy-MM-dd"_s) + u" 23:59:59"_s;
}

QString MensagemDatasInvertidas()
{
    return u"Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"_s;
}

TPeriodo LerPeriodo(const QString& pDataInicial, const QString& pDataFinal)
{
    TPeriodo periodo;
    periodo.DataInicial = ValidarData(pDataInicial, u"Data Inicial"_s);
    periodo.DataFinal = ValidarData(pDataFinal, u"Data Final"_s);
    if (periodo.DataFinal < periodo.DataInicial)
        throw Exception(MensagemDatasInvertidas());
    return periodo;
}
