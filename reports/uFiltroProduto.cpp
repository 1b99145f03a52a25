#include "reports/uFiltroProduto.h"

#include "masterdata/uFrmProdutoPesquisar.h"
#include "masterdata/uTProduto.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

void Maiusculas(QLineEdit* pCampo)
{
    QObject::connect(pCampo, &QLineEdit::textEdited, pCampo, [pCampo](const QString& texto) {
        const QString maiusculo = texto.toUpper();
        if (maiusculo != texto) {
            const int cursor = pCampo->cursorPosition();
            pCampo->setText(maiusculo);
            pCampo->setCursorPosition(cursor);
        }
    });
}

TFiltroProduto::TFiltroProduto(QWidget* pJanela, std::function<void(const std::function<void()>&)> pTratar,
                               std::function<void(const std::function<void()>&)> pComClasse)
    : QObject(pJanela), edtCodigo(new QLineEdit(pJanela)), btnPesquisar(new QPushButton(u"..."_s, pJanela)),
      edtProduto(new QLineEdit(pJanela)), FComClasse(std::move(pComClasse))
{
    edtCodigo->setObjectName(u"edtCodigo"_s);
    btnPesquisar->setObjectName(u"btnPesquisar"_s);
    edtProduto->setObjectName(u"edtProduto"_s);
    edtProduto->setReadOnly(true);
    edtProduto->setFocusPolicy(Qt::NoFocus);
    Maiusculas(edtProduto);
    btnPesquisar->setFocusPolicy(Qt::NoFocus);
    btnPesquisar->setMaximumWidth(28);
    connect(edtCodigo, &QLineEdit::textChanged, this, [this] {
        if (FMostrando)
            return;
        edtProduto->clear();
        vgProduto.reset();
        emit CodigoAlterado();
    });
    connect(edtCodigo, &QLineEdit::editingFinished, this, [this, pTratar] {
        if (!edtCodigo->text().trimmed().isEmpty() && !vgProduto)
            pTratar([this] { PegarProduto(edtCodigo->text().trimmed()); });
    });
    connect(btnPesquisar, &QPushButton::clicked, this, [this, pTratar, pJanela] {
        pTratar([this, pJanela] {
            const qint64 codigo = TfrmProdutoPesquisar::Escolher(pJanela);
            if (codigo != 0)
                PegarProduto(QString::number(codigo));
        });
    });
}

TFiltroProduto::~TFiltroProduto() = default;

void TFiltroProduto::Liberar()
{
    vgProduto.reset();
}

void TFiltroProduto::PegarProduto(const QString& pCodigo)
{
    edtCodigo->clear();
    std::unique_ptr<TProduto> produto;
    try {
        FComClasse([&] { produto = TProduto::PegarProduto(pCodigo); });
    } catch (...) {
        edtCodigo->setFocus();
        throw;
    }
    FMostrando = true;
    edtCodigo->setText(QString::number(produto->Codigo()));
    edtProduto->setText(produto->Nome());
    FMostrando = false;
    vgProduto = std::move(produto);
}

QString TFiltroProduto::Codigo()
{
    if (!edtCodigo->text().trimmed().isEmpty() && !vgProduto)
        PegarProduto(edtCodigo->text().trimmed());
    return vgProduto ? QString::number(vgProduto->Codigo()) : QString();
}
