/*
 * Finds a field's position by scanning the list that Campos() builds on each call; when names
 * repeat, or differ only in case, the first one wins.
 */
#include "frame/report/uTFonteDados.h"

#include "frame/core/uException.h"

using namespace Qt::StringLiterals;

int TFonteDados::IndiceDoCampo(const QString& nome) const
{
    const QStringList campos = Campos();
    for (int i = 0; i < campos.size(); ++i)
        if (campos.at(i).compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TFonteDados::CampoObrigatorio(const QString& nome, const QString& relatorio) const
{
    const int i = IndiceDoCampo(nome);
    // IndiceDoCampo marks absence with -1, never a valid index.
    if (i < 0)
        throw Exception(QString(u"O campo \""_s % nome % u"\" não existe nos dados do relatório \""_s %
                                relatorio % u"\"."_s));
    return i;
}
