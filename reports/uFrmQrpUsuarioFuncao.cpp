/*
 * Builds a five-column report from one small table: the same entry gives a column's title, field
 * and width, so title and value stay in line. The rows come from the container's own dataset,
 * handed to the base before the layout is filled.
 */
#include "reports/uFrmQrpUsuarioFuncao.h"

#include "frame/data/uClientDataSet.h"

using namespace Qt::StringLiterals;

TFrmQrpUsuarioFuncao::TFrmQrpUsuarioFuncao(QWidget* parent)
    : TFrmRelBase(parent), FCdsRelatorio(new TClientDataSet(this))
{
    FCdsRelatorio->setObjectName(u"CdsRelatorio"_s);
    const QString titulo = u"Relatório de Usuários e Funções"_s;
    setWindowTitle(titulo);
    DefinirTitulo(titulo);
    // A child of the container: it goes after the base has let go of it.
    DefinirDados(FCdsRelatorio);

    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"UsuarioFuncao"_s;
    const struct
    {
        const char16_t* titulo;
        const char16_t* campo;
        double largura;
    } colunas[] = {{u"Código", u"CdUsuario", 16},
                   {u"Nome", u"NmUsuario", 46},
                   {u"Perfil", u"nmPerfil", 34},
                   {u"Módulo", u"nmModulo", 40},
                   {u"Função", u"nmFuncao", 54}};
    TBanda& titulos = l.CabecalhoColunas;
    titulos.Altura = 6;
    l.Dados.Altura = 5;
    double x = 0;
    // The widths add up to 190, and the columns start at 0, 16, 62, 96 and 136. A cell's text is
    // its field name in square brackets, as in [CdUsuario].
    for (const auto& c : colunas) {
        const QString campo = QString::fromUtf16(c.campo);
        titulos.Texto(u"tit"_s + campo, QRectF(x, 0.5, c.largura, 5), QString::fromUtf16(c.titulo))
            .Estilo.Negrito = true;
        l.Dados.Texto(u"mem"_s + campo, QRectF(x, 0, c.largura, 5), u'[' + campo + u']');
        x += c.largura;
    }
}
