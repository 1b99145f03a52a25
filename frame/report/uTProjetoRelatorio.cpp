/*
 * Loads the layouts of one report file at construction and serves them by name from memory, so a
 * later change to the file is not seen by an existing object.
 */
#include "frame/report/uTProjetoRelatorio.h"

#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/report/uTLeitorLayout.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// FArquivo is declared before FRelatorios, so it already holds the moved path when LerArquivo
// reads it.
TProjetoRelatorio::TProjetoRelatorio(QString arquivo)
    : FArquivo(std::move(arquivo)), FRelatorios(TLeitorLayout::LerArquivo(FArquivo))
{
}

QString TProjetoRelatorio::Localizar()
{
    const QString aqui = PastaDoPrograma() + u"RuvoWMS.rav"_s;
    if (QFileInfo::exists(aqui))
        return aqui;
    const QString comum = QDir::cleanPath(PastaDoPrograma() + u"../../../Comum/RuvoWMS.rav"_s);
    return QFileInfo::exists(comum) ? comum : QString();
}

QStringList TProjetoRelatorio::Nomes() const
{
    QStringList nomes;
    for (const TLayoutRelatorio& r : FRelatorios)
        nomes << r.Nome;
    return nomes;
}

const TLayoutRelatorio& TProjetoRelatorio::Relatorio(const QString& nome) const
{
    // The first match wins, ignoring case, and the reference stays valid only while this project
    // lives.
    for (const TLayoutRelatorio& r : FRelatorios)
        if (r.Nome.compare(nome, Qt::CaseInsensitive) == 0)
            return r;
    throw Exception(QString(u"O relatório \""_s % nome % u"\" não existe no arquivo de relatórios \""_s %
                            QDir::toNativeSeparators(FArquivo) % u"\"."_s));
}
