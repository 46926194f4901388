// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/FixFields.h"

#include <QLineEdit>
#include <QLocale>

FixFields::FixFields(QLineEdit *latitude, QLineEdit *longitude, QLineEdit *altitude,
                     QObject *parent)
    : QObject(parent)
    , m_fields {latitude, longitude, altitude}
{ }

void FixFields::showFix(const TGPSInfo &fix, const QDateTime &foundAt)
{
    restore();
    const QList<std::string> texts = {fix.LatitudeText, fix.LongitudeText, fix.Altitude};
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        if (m_fields[i])
            m_fields[i]->setText(QString::fromStdString(texts[i]));
    m_foundAt = foundAt;
}

void FixFields::sessionChanged(bool started)
{
    if (!m_foundAt.isValid())
        return;
    if (started) {
        grey();
        setEarlierTip(foundText(true));
    } else if (m_earlier) {
        setEarlierTip(foundText(false));
    }
}

// The colour of a disabled field's text, in the field's own palette; the
// field stays enabled.
void FixFields::grey()
{
    // Another session without a fix gets here again; saving now would keep the grey palette as the
    // field's own.
    if (m_earlier)
        return;
    m_earlier = true;
    m_palettes.clear();
    m_tips.clear();
    for (QLineEdit *field : m_fields) {
        // A field that is gone still gets an entry, so the lists stay in step with m_fields.
        m_palettes.append(field ? field->palette() : QPalette());
        m_tips.append(field ? field->toolTip() : QString());
        if (!field)
            continue;
        QPalette greyed = field->palette();
        const QColor disabled = greyed.color(QPalette::Disabled, QPalette::Text);
        greyed.setColor(QPalette::Active, QPalette::Text, disabled);
        greyed.setColor(QPalette::Inactive, QPalette::Text, disabled);
        field->setPalette(greyed);
    }
}

// The tooltip says when the fix was found, above what the field said of it.
void FixFields::setEarlierTip(const QString &tip)
{
    m_earlierTip = tip;
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        if (m_fields[i])
            m_fields[i]->setToolTip(m_tips[i].isEmpty() ? tip
                                                        : tip + QLatin1Char('\n') + m_tips[i]);
}

// Each field as it was before greying; a tooltip that someone else has
// replaced meanwhile stays.
void FixFields::restore()
{
    if (!m_earlier)
        return;
    m_earlier = false;
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        QLineEdit *field = m_fields[i];
        if (!field)
            continue;
        field->setPalette(m_palettes[i]);
        if (field->toolTip().startsWith(m_earlierTip))
            field->setToolTip(m_tips[i]);
    }
}

// The date as the user's locale writes it; ISO 8601 in the C locale.
QString FixFields::foundText(bool thisSession) const
{
    const QString time = m_foundAt.toString(QStringLiteral("HH:mm:ss"));
    if (m_foundAt.date() == QDate::currentDate())
        return thisSession ? tr("Found at %1, before this session").arg(time)
                           : tr("Found at %1, before the last session").arg(time);
    const QLocale locale;
    const QString date = locale.language() == QLocale::C
        ? m_foundAt.toString(QStringLiteral("yyyy-MM-dd"))
        : locale.toString(m_foundAt.date(), QLocale::ShortFormat);
    return thisSession ? tr("Found on %1 at %2, before this session").arg(date, time)
                       : tr("Found on %1 at %2, before the last session").arg(date, time);
}
