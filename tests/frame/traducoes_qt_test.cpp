#include "frame/uAplicacao.h"
#include "frame/uTraducoesQt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString PastaDoQt()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// The catalogue Debian's Qt translation package puts in Qt's translations folder.
QString CatalogoDoQt()
{
    return PastaDoQt() + u"/qtbase_pt_BR.qm"_s;
}

QString TextoDoArquivo()
{
    return QCoreApplication::translate("QFileDialog", "File &name:");
}

class TraducoesQt : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(CatalogoDoQt()))
            GTEST_SKIP() << "Qt's Portuguese translations are not installed on this machine ("
                         << CatalogoDoQt().toStdString() << " missing: install qt6-translations-l10n)";
        ASSERT_EQ(TextoDoArquivo(), u"File &name:"_s) << "a translator was left installed";
    }
    // Each case starts from Qt's English texts: a translator removes itself when destroyed.
    void TearDown() override { qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)); }
};

} // namespace

// The program's set-up leaves the standard dialogs and buttons in Portuguese.
TEST_F(TraducoesQt, TheApplicationSetUpTranslatesQtsOwnTexts)
{
    ConfigurarAplicacao(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    EXPECT_EQ(TextoDoArquivo(), u"&Nome do arquivo:"_s);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), u"Procurar em:"_s);

    QDialogButtonBox botoes(QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ(botoes.button(QDialogButtonBox::Save)->text(), u"Salvar"_s);
    EXPECT_EQ(botoes.button(QDialogButtonBox::Cancel)->text(), u"Cancelar"_s);
    EXPECT_EQ(botoes.button(QDialogButtonBox::Open)->text(), u"Abrir"_s);
}

// Without the Brazilian catalogue the Portuguese one serves; with neither nothing is
// installed and the texts stay as Qt has them.
TEST_F(TraducoesQt, FallsBackToPortugueseAndInstallsNothingWithoutACatalogue)
{
    QTemporaryDir soPortugues;
    ASSERT_TRUE(QFile::copy(CatalogoDoQt(), soPortugues.filePath(u"qtbase_pt.qm"_s)));
    EXPECT_TRUE(InstalarTraducoesQt(*QCoreApplication::instance(), soPortugues.path()));
    EXPECT_EQ(TextoDoArquivo(), u"&Nome do arquivo:"_s);
    TearDown();

    QTemporaryDir vazia;
    // A catalogue of another language is not taken for Portuguese.
    ASSERT_TRUE(QFile::copy(CatalogoDoQt(), vazia.filePath(u"qtbase_de.qm"_s)));
    EXPECT_FALSE(InstalarTraducoesQt(*QCoreApplication::instance(), vazia.path()));
    EXPECT_TRUE(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly).isEmpty());
    EXPECT_EQ(TextoDoArquivo(), u"File &name:"_s);
}
