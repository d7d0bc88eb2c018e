// Constant texts of the control bar and social standing: chat channels, command menus with their
// button pictures, emotes, options, sect and organisation commands and titles, attributes.
#pragma once

#include <string_view>

#include "core/text_tables.h"

namespace xv {

// Parallel tables: the picture tables hold the button picture of the command with the same
// index; the on and off label tables hold the two states of one switch at the same index. The
// sect title tables of 14 entries give a rank's title for men at r and for women at r + 7;
// empty entries are ranks without a title.
extern const TextTable<0, 6> TeacherMenu;
extern const TextTable<0, 25> BasicSkillNames26;
extern const TextTable<0, 1> TargetChoiceMenu;
extern const TextTable<0, 4> TakeDiscipleReplies;
extern const TextTable<0, 4> FindMasterReplies;
extern const TextTable<0, 25> SkillLimitErrors;
extern const TextTable<0, 9> ArtKindShortNames;
extern const TextTable<1, 21> GmCommandNames;
extern const TextTable<0, 10> OfficerRankNames;
extern const TextTable<0, 2> OfficerFieldLabels;
extern const TextTable<0, 16> ArtKindNames;
extern const TextTable<0, 14> BasicSkillNames;
extern const TextTable<0, 11> ChildMenu;
extern const TextTable<0, 12> SectMasterMenu;
extern const TextTable<0, 3> SectOfficerMenu;
extern const TextTable<0, 10> SectMemberMenu;
extern const TextTable<1, 5> SectRuleNames;
extern const TextTable<1, 6> StudyProgressTexts;
extern const TextTable<0, 3> ChannelNamesTable;
extern const TextTable<0, 7> ChannelNames;
extern const TextTable<0, 7> ChannelNamesAuction;
extern const TextTable<0, 7> ChannelOnLabels;
extern const TextTable<0, 7> ChannelOffLabels;
extern const TextTable<0, 15> SectBoardNames;
extern const TextTable<0, 13> HelpTopicNames;
extern const TextTable<0, 12> ChatCommandNames;
extern const TextTable<0, 31> ActionCommandNames;
extern const TextTable<0, 31> ActionCommandPictures;
extern const TextTable<0, 25> EmoteNames;
extern const TextTable<0, 28> OrganisationCommandNames;
extern const TextTable<0, 11> ChannelOnLabels12;
extern const TextTable<0, 11> ChannelOffLabels12;
extern const TextTable<0, 31> OptionOnLabels;
extern const TextTable<0, 31> OptionOffLabels;
extern const TextTable<1, 10> PowerShareNames;
extern const TextTable<0, 31> SectNames;
extern const TextTable<1, 7> SectTitles1;
extern const TextTable<1, 14> SectTitles2;
extern const TextTable<1, 14> SectTitles3;
extern const TextTable<1, 7> SectTitles4;
extern const TextTable<1, 14> SectTitles5;
extern const TextTable<1, 7> SectTitles6;
extern const TextTable<1, 7> SectTitles7;
extern const TextTable<1, 7> SectTitles8;
extern const TextTable<1, 7> SectTitles9;
extern const TextTable<1, 7> SectTitles10;
extern const TextTable<1, 7> SectTitles11;
extern const TextTable<1, 14> SectTitles12;
extern const TextTable<1, 7> SectTitles13;
extern const TextTable<0, 15> SectSkillNames;
extern const TextTable2D<0, 27, 0, 8> EmoteSentences;
extern const TextTable<1, 9> OpponentRatings;
extern const TextTable<0, 108> AttributeNames;
extern const TextTable<0, 7> MercenaryStyleNames;
extern const TextTable<0, 7> MercenaryStyleHelp;
extern const TextTable<0, 9> MercenaryOrigins;
extern const TextTable<0, 11> SelfCommandNames;
extern const TextTable<0, 11> SelfCommandPictures;
extern const TextTable<0, 25> SystemCommandNames;
extern const TextTable<0, 25> SystemCommandPictures;

// The name of a sect by sect code: codes 10..41 read entry code - 10 of SectNames and codes
// 52..54 entry code - 24 (the entries of codes 38..40). Any other code raises RangeError.
std::string_view SectName(int code);

}  // namespace xv
