// Fills the engine's game data from code in a few lines, for tests:
//   FGameDataBuilder(*GQxGameData).Item(57, TEXT("Glimmerbit")).SystemMsg(80, TEXT("Too long."));
#pragma once

#include "FQxGameData.h"

// Writes test records straight into the game data it was given: each call fills a record, stores
// it at once and returns the builder, so calls chain and no closing step is needed. Nothing is
// taken out again when the builder goes. KWindowTest::SetUp empties the global game data in builds
// that have the engine, so fill that data after SetUp has run.
class FGameDataBuilder {
public:
    // Keeps a reference, not a copy: the data must outlive the builder, which may itself be a
    // temporary.
    explicit FGameDataBuilder(FQxGameData& data) : m_data(data) {}

    // Stores the item under the same class ID in both Items and ItemRecords, so code reading
    // either table finds it. Only the Items entry carries the description.
    FGameDataBuilder& Item(INT classID, const TCHAR* name, const TCHAR* iconName = TEXT(""),
                           const TCHAR* additionalName = TEXT(""), const TCHAR* description = TEXT("")) {
        FQxItemDataBase item;
        item.ClassID = classID;
        item.Name = name;
        item.IconName = iconName;
        item.AdditionalName = additionalName;
        item.Description = description;
        m_data.Items.Set(classID, item);
        GameDataItemRecord record;
        record.ClassId = classID;
        record.Name = name;
        record.IconName = iconName;
        record.AdditionalName = additionalName;
        m_data.ItemRecords.Set(classID, record);
        return *this;
    }
    // Without a color the message gets 0xFFFFFFFF, all four bytes at 255.
    FGameDataBuilder& SystemMsg(INT index, const TCHAR* text, INT displayType = 0, DWORD color = 0xFFFFFFFF) {
        FQxSystemMsgData msg;
        msg.Text = text;
        msg.DisplayType = displayType;
        msg.Color = FColor(color);
        m_data.SystemMessages.Set(index, msg);
        return *this;
    }
    FGameDataBuilder& SystemString(INT index, const TCHAR* text) {
        m_data.SystemStrings.Set(index, text);
        return *this;
    }
    FGameDataBuilder& Npc(INT npcID, const TCHAR* name) {
        FQxNpcData npc;
        npc.NpcID = npcID;
        npc.Name = name;
        m_data.Npcs.Set(npcID, npc);
        return *this;
    }
    // The key is made from ID and level together, so a lookup needs both: Skill(3, 2, ...) is
    // stored under MakeKey(3, 2).
    FGameDataBuilder& Skill(INT skillID, INT level, const TCHAR* name, const TCHAR* iconName = TEXT("")) {
        FQxMagicSkillData skill;
        skill.SkillID = skillID;
        skill.Level = level;
        skill.Name = name;
        skill.IconName = iconName;
        m_data.Skills.Set(FQxGameData::MakeKey(skillID, level), skill);
        return *this;
    }
    // Commands are appended without a key, so repeating a number adds a second entry and leaves
    // the first in place.
    FGameDataBuilder& Command(INT number, const TCHAR* word, const TCHAR* action = TEXT(""), INT actionID = -1) {
        FQxCommandData command;
        command.Number = number;
        command.Command = word;
        command.Action = action;
        command.ActionID = actionID;
        m_data.Commands.AddItem(command);
        return *this;
    }
    // Keyed by quest ID and level as in Skill, so each level of a quest takes its own call.
    FGameDataBuilder& Quest(INT questID, INT level, const TCHAR* description = TEXT("")) {
        FQxQuestData quest;
        quest.QuestID = questID;
        quest.Level = level;
        quest.Description = description;
        m_data.Quests.Set(FQxGameData::MakeKey(questID, level), quest);
        return *this;
    }
    // Appended like a command: castleID is a field of the record, not a key, and does not replace
    // an earlier entry with the same ID.
    FGameDataBuilder& Castle(INT castleID, const TCHAR* name, const TCHAR* text2 = TEXT(""), const TCHAR* text3 = TEXT(""),
                             INT defined = 1) {
        FQxCastleData castle;
        castle.Defined = defined;
        castle.CastleID = castleID;
        castle.Text1 = name;
        castle.Text2 = text2;
        castle.Text3 = text3;
        m_data.Castles.AddItem(castle);
        return *this;
    }
    // A refinement option and its quality; the name of a pair of qualities.
    FGameDataBuilder& Variation(INT optionID, INT quality) {
        FQxVariationData variation;
        variation.OptionID = optionID;
        variation.Quality = quality;
        m_data.Variations.Set(optionID, variation);
        return *this;
    }
    // The pair is kept in the order given, so (1, 2) and (2, 1) make two separate entries.
    FGameDataBuilder& VariationEffect(INT effect1, INT effect2, const TCHAR* text) {
        FQxVariationEffectData effect;
        effect.Effect1 = effect1;
        effect.Effect2 = effect2;
        effect.Text = text;
        m_data.VariationEffects.AddItem(effect);
        return *this;
    }
    FGameDataBuilder& Text(const TCHAR* name, const TCHAR* text) {
        m_data.Texts.Set(name, text);
        return *this;
    }

private:
    FQxGameData& m_data;
};
