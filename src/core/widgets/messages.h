/*
 * Holds one constant set of alert texts for Korean and one for English, and picks between them by
 * the language in force at each call.
 */
#pragma once

#include "core/app/util.h"

namespace dalomi {

// The texts of alerts and popups, in one language.
struct Messages {
  const char* Yes;
  const char* No;
  const char* Confirm;
  const char* Like;
  const char* Later;
  const char* MSG_Review;
  // Each set offers the other language: the Korean text asks about English, and the English one
  // about Korean.
  const char* MSG_Change_Language;
  const char* MSG_Network_Fail;
  const char* MSG_BackMainScene;
  const char* MSG_Finish;
  const char* MSG_Maintenance;
  const char* MSG_Update;
};

// Designated initializers must follow the order of the fields, and a field left out would be a
// null pointer, so a new text goes into both sets at the same place.
inline constexpr Messages MyString{
    .Yes = "네",
    .No = "아니오",
    .Confirm = "확인",
    .Like = "좋아요",
    .Later = "나중에요",
    .MSG_Review = "리뷰를 남겨주시면\n저희에게 큰 힘이 됩니다.",
    .MSG_Change_Language = "언어를 영어로 변경할까요?",
    .MSG_Network_Fail = "인터넷 연결에 실패하였습니다.\n게임을 다시 실행해주세요.",
    .MSG_BackMainScene = "메인화면으로 돌아가시겠습니까?",
    .MSG_Finish = "정말 종료하시겠습니까?",
    .MSG_Maintenance = "서비스 점검 중이에요.",
    .MSG_Update = "최신 버전으로 업데이트가 필요해요.",
};

inline constexpr Messages MyString_EN{
    .Yes = "Yes",
    .No = "No",
    .Confirm = "Confirm",
    .Like = "sure",
    .Later = "later",
    .MSG_Review = "If you leave us a review,\nthat means a lot to us.",
    .MSG_Change_Language = "Do you want to change\nthe language to Korean?",
    .MSG_Network_Fail = "Network connection has failed.\nGame will be closed.",
    .MSG_BackMainScene = "Return to main menu?",
    .MSG_Finish = "Are you sure to quit?",
    .MSG_Maintenance = "The app is currently under maintenance.",
    .MSG_Update = "Update the app to the latest version.",
};

// The reference is to a constant that lasts as long as the program. A text fetched before a change
// of language stays as it was, so ask again after one.
inline const Messages& CurrentMessages() { return Util::getInstance().IsKorean() ? MyString : MyString_EN; }

}  // namespace dalomi
